#include "layout.h"

#include <QtMath>

#include <algorithm>

namespace platform {

int twipsToPixels(int twips)
{
    return qRound(double(twips) / kTwipsPerPixel);
}

QString kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return QStringLiteral("Label");
    case ControlKind::TextBox: return QStringLiteral("TextBox");
    case ControlKind::OptionButton: return QStringLiteral("OptionButton");
    case ControlKind::CommandButton: return QStringLiteral("CommandButton");
    case ControlKind::PictureBox: return QStringLiteral("PictureBox");
    case ControlKind::Timer: return QStringLiteral("Timer");
    }
    return {};
}

ControlSpec controlAt(QString name, ControlKind kind, int left, int top, int width, int height, int tabIndex)
{
    ControlSpec c;
    c.name = std::move(name);
    c.kind = kind;
    c.left = left, c.top = top, c.width = width, c.height = height;
    c.tabIndex = tabIndex;
    return c;
}

ControlSpec &WindowSpec::control(const QString &controlName)
{
    return const_cast<ControlSpec &>(std::as_const(*this).control(controlName));
}

const ControlSpec &WindowSpec::control(const QString &controlName) const
{
    auto it = std::find_if(controls.begin(), controls.end(),
                           [&](const ControlSpec &c) { return c.name == controlName; });
    if (it == controls.end())
        qFatal("Window %s has no control %s", qPrintable(name), qPrintable(controlName));
    return *it;
}

void WindowSpec::remove(const QString &controlName)
{
    std::erase_if(controls, [&](const ControlSpec &c) { return c.name == controlName; });
}

}  // namespace platform
