#pragma once

#include "colour.h"

#include <QString>

#include <optional>
#include <vector>

namespace platform {

// 15 twips are one pixel at 96 dots per inch; Qt scales further on high-DPI screens.
constexpr int kTwipsPerPixel = 15;
int twipsToPixels(int twips);

enum class ControlKind { Label, TextBox, OptionButton, CommandButton, PictureBox, Timer };
// The kind's name as a walk over a window's controls reports it ("Label", ...).
QString kindName(ControlKind kind);

enum class Alignment { Left, Centre, Right };

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
};

// One control of a window's layout. Positions and sizes are in twips from the
// client area's top-left corner; an unset colour is the kind's standard one.
struct ControlSpec {
    QString name;
    ControlKind kind = ControlKind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    QString text;
    FontSpec font;
    std::optional<Colour> foreColour;
    std::optional<Colour> backColour;
    bool transparent = false;  // labels: no background of their own
    Alignment alignment = Alignment::Left;
    bool autoSize = false;     // labels: one line, sized to the text; pictures: sized to the image
    bool border = true;        // text boxes
    bool multiLine = false;    // text boxes: with a vertical scroll bar
    bool readOnly = false;
    bool visible = true;
    QString tooltip;           // empty: none
    int tabIndex = -1;         // -1: takes no focus
    int intervalMs = 0;        // timers
    QString picture;           // resource path of a picture box's image
};

// A control of the given kind at a place in twips, with its tab number.
ControlSpec controlAt(QString name, ControlKind kind, int left, int top, int width, int height, int tabIndex = -1);

struct WindowSpec {
    QString name;
    QString caption;
    int width = 0, height = 0;  // client area, twips
    Colour background = Colour::rgb(255, 255, 255);
    QString backgroundPicture;  // drawn once at the top-left corner, unscaled
    bool closeBox = true;
    std::vector<ControlSpec> controls;  // layout order

    ControlSpec &control(const QString &name);
    const ControlSpec &control(const QString &name) const;
    void remove(const QString &name);
};

}  // namespace platform
