#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {

class Clock;

// One modal message box with a single OK button; its answer is never used.
struct MessageBoxSettings {
    QString text;
    // The title bar's text; the empty text gives an empty title bar, none
    // gives the program's title.
    std::optional<QString> title;
    bool questionIcon = false;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Returns once the pupil has closed the box; events go on meanwhile.
    virtual void show(const MessageBoxSettings &settings, const QString &programTitle) = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// Periodic timers of the windows' timer controls.
class TimerService {
public:
    virtual ~TimerService() = default;
    virtual int start(int periodMs, std::function<void()> tick) = 0;
    virtual void stop(int id) = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Handles the pending events of the program's windows, blocking until at
    // least one arrives or the monotonic deadline has passed.
    virtual void handleEventsUntil(double deadline) = 0;
    // Makes the main event loop return once control is back in it.
    virtual void quit() = 0;
};

// What the windows need of the desktop, each behind a seam that tests replace.
struct Services {
    Clock &clock;
    EventPump &pump;
    TimerService &timers;
    MessageBoxes &boxes;
    Beeper &beeper;
};

}  // namespace platform
