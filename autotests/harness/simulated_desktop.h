#pragma once

#include "clock.h"
#include "services.h"

#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <vector>

// A desktop whose clock moves only when the program waits for events: every
// timer, scripted pupil action and message box happens at a simulated time,
// so minutes of a run pass in milliseconds.
class SimulatedDesktop : public platform::Clock,
                         public platform::EventPump,
                         public platform::TimerService,
                         public platform::MessageBoxes,
                         public platform::Beeper {
public:
    explicit SimulatedDesktop(double startSecondsSinceMidnight = 10 * 3600);

    platform::Services services() { return {*this, *this, *this, *this, *this}; }

    // Clock
    double monotonicSeconds() const override { return now_; }
    float secondsSinceMidnight() const override;
    quint64 highResolutionTicks() const override;

    // EventPump
    void handleEventsUntil(double deadline) override;
    void quit() override
    {
        quitRequested_ = true;
        endedBy_ = currentAction_;
    }
    bool quitRequested() const { return quitRequested_; }
    // Names the scripted action now running, so that a run knows what ended it.
    void setCurrentAction(QString name) { currentAction_ = std::move(name); }
    const QString &endedBy() const { return endedBy_; }

    // TimerService
    int start(int periodMs, std::function<void()> tick) override;
    void stop(int id) override;
    int runningTimers() const { return int(timers_.size()); }

    // Beeper
    void beep() override { beeps_.push_back(now_); }
    const std::vector<double> &beeps() const { return beeps_; }

    // MessageBoxes: a box stays open for its scripted time, timers firing
    // meanwhile; pupil actions due while it is open wait until it closes.
    void show(const platform::MessageBoxSettings &settings, const QString &programTitle) override;
    struct BoxAnswer {
        double holdSeconds = 0;
        std::function<void()> whileOpen;  // e.g. the window closed from outside
        double whileOpenAfter = 0;
    };
    void answerNextBox(BoxAnswer answer) { answers_.push_back(std::move(answer)); }
    void setDefaultHold(double seconds) { defaultHold_ = seconds; }
    struct ShownBox {
        platform::MessageBoxSettings settings;
        QString titleBar;  // what its title bar shows
        double openedAt = 0;
        double closedAt = -1;
    };
    const std::vector<ShownBox> &shownBoxes() const { return shown_; }
    bool boxOpen() const { return modalDepth_ > 0; }

    // A pupil's action at a simulated time (seconds since the run began).
    void at(double time, std::function<void()> action);
    // The main event loop, until the given time or the program's end.
    void runUntil(double time);
    double now() const { return now_; }

private:
    struct Timer {
        double period;
        double nextDue;
        std::function<void()> tick;
    };
    double nextEventTime(double deadline) const;
    void advanceTo(double time);
    void fireDueTimers();
    bool runDueAction();

    double start_;
    double now_ = 0;
    mutable quint64 ticks_ = 0;
    bool quitRequested_ = false;
    std::map<int, Timer> timers_;
    int nextTimerId_ = 1;
    std::multimap<double, std::function<void()>> actions_;
    std::deque<BoxAnswer> answers_;
    double defaultHold_ = 0;
    std::vector<ShownBox> shown_;
    int modalDepth_ = 0;
    std::vector<double> beeps_;
    QString currentAction_;
    QString endedBy_;
};
