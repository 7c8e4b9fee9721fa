#pragma once

#include "layout.h"

#include <QPointer>
#include <QWidget>

namespace platform {

// One control of a loaded window: its current properties, kept in twips and
// layout terms, and the widget that shows them.
class Control {
public:
    Control(const ControlSpec &spec, QWidget *window);
    ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const QString &name() const { return state_.name; }
    ControlKind kind() const { return state_.kind; }

    // Caption of a label, button or option; text of a text box (as typed).
    QString text() const;
    void setText(const QString &text);

    bool isVisible() const { return state_.visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    int left() const { return state_.left; }
    int top() const { return state_.top; }
    int width() const { return state_.width; }
    int height() const { return state_.height; }
    void setTop(int twips);

    Colour foreColour() const;
    void setForeColour(Colour colour);
    Colour backColour() const;
    void setBackColour(Colour colour);

    QString tooltip() const { return state_.tooltip; }
    void setTooltip(const QString &tooltip);

    // Option buttons.
    bool isChosen() const;
    void setChosen(bool chosen);

    int tabIndex() const { return state_.tabIndex; }
    void setTabIndex(int tabIndex) { state_.tabIndex = tabIndex; }
    bool takesFocus() const;

    // Timers.
    int intervalMs() const { return state_.intervalMs; }

    QWidget *widget() const { return widget_; }

private:
    void applyGeometry();
    void applyColours();
    void fitToContents();

    ControlSpec state_;
    QPointer<QWidget> widget_;
};

// What a screen shows for a stored text: a line break is \r\n in our texts.
QString displayText(const QString &text);

// The installed font that stands for a layout's font name.
QFont fontFor(const FontSpec &spec);

}  // namespace platform
