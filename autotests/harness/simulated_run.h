#pragma once

#include "forms.h"
#include "program.h"
#include "simulated_desktop.h"
#include "test_program.h"

#include <QEvent>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Calls back each time a widget comes into view.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget *widget, std::function<void()> onShow) : onShow_(std::move(onShow))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && onShow_)
            onShow_();
        return false;
    }

private:
    std::function<void()> onShow_;
};

// One whole run of a test program on the simulated desktop, with the pupil's
// hands: typing, clicking and closing windows act on the real widgets.
class SimulatedRun {
public:
    explicit SimulatedRun(const TestDefinition &definition, double startSecondsSinceMidnight = 10 * 3600,
                          quint64 seed = platform::Random::kStartState);
    ~SimulatedRun();

    SimulatedDesktop desktop;
    platform::Program program;
    TestProgram test;

    // Starts the program: the title window opens.
    void start() { test.start(); }
    // Sets a text box's text as if typed (the real widget, as the pupil sees it).
    void type(platform::Window &window, const QString &control, const QString &text);
    // Clicks a control with the mouse; false if the pupil could not (window or
    // control not on screen, or a message box open).
    bool click(platform::Window &window, const QString &control);
    // Chooses answer option n (1 to 3) of the test window.
    bool choose(int option) { return click(test.form2(), QStringLiteral("Option%1").arg(option)); }
    bool answer(int option);
    // From the title window through a sign-in, at the current time.
    void signIn(const QString &surname = QStringLiteral("Иванов"), const QString &firstName = QStringLiteral("Иван"),
                const QString &className = QStringLiteral("8 Б"));

    // The option that stands in the given slot (0 top, 1 middle, 2 bottom).
    int optionInSlot(int slot);
    // The caption of the countdown label in view, or "Время вышло!" once that covers them.
    QString timeInView();
    // How many of the program's windows are loaded, and whether any can be seen.
    int loadedWindows();
    // The windows that have come into being so far (creating none).
    std::vector<platform::Window *> windowsInBeing();
    bool anyWindowShown();

};
