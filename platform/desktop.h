#pragma once

#include "clock.h"
#include "services.h"

#include <QElapsedTimer>
#include <QObject>

#include <map>
#include <memory>

class QTimer;

namespace platform {

// The services of the real desktop, over Qt.

class DesktopClock : public Clock {
public:
    DesktopClock();
    double monotonicSeconds() const override;
    float secondsSinceMidnight() const override;
    quint64 highResolutionTicks() const override;

private:
    QElapsedTimer elapsed_;
};

class DesktopEventPump : public EventPump {
public:
    explicit DesktopEventPump(const Clock &clock) : clock_(clock) {}
    void handleEventsUntil(double deadline) override;
    void quit() override;

private:
    const Clock &clock_;
};

class DesktopTimers : public TimerService {
public:
    DesktopTimers();
    ~DesktopTimers() override;
    int start(int periodMs, std::function<void()> tick) override;
    void stop(int id) override;

private:
    QObject owner_;
    std::map<int, QTimer *> timers_;
    int nextId_ = 1;
};

class DesktopMessageBoxes : public MessageBoxes {
public:
    void show(const MessageBoxSettings &settings, const QString &programTitle) override;
};

class DesktopBeeper : public Beeper {
public:
    void beep() override;
};

// Everything a program needs of the real desktop, in one piece.
struct Desktop {
    DesktopClock clock;
    DesktopEventPump pump{clock};
    DesktopTimers timers;
    DesktopMessageBoxes boxes;
    DesktopBeeper beeper;

    Services services() { return Services{clock, pump, timers, boxes, beeper}; }
};

// Fonts and application-wide settings every program starts with.
void prepareApplication(const QString &programTitle);

}  // namespace platform
