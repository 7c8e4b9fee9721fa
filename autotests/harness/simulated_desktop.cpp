#include "simulated_desktop.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so at every show.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        previousHandler(type, context, message);
}

// No run of a test program lasts anywhere near this; a wait that gets here never ends.
constexpr double kRunaway = 24 * 3600;
}  // namespace

SimulatedDesktop::SimulatedDesktop(double startSecondsSinceMidnight) : start_(startSecondsSinceMidnight)
{
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(dropRaiseWarnings);
        return true;
    }();
    Q_UNUSED(installed);
}

float SimulatedDesktop::secondsSinceMidnight() const
{
    return float(std::fmod(start_ + now_, 86400.0));
}

quint64 SimulatedDesktop::highResolutionTicks() const
{
    return quint64(now_ * 1e7) * 31 + ++ticks_;
}

int SimulatedDesktop::start(int periodMs, std::function<void()> tick)
{
    const double period = periodMs / 1000.0;
    timers_[nextTimerId_] = Timer{period, now_ + period, std::move(tick)};
    return nextTimerId_++;
}

void SimulatedDesktop::stop(int id)
{
    timers_.erase(id);
}

void SimulatedDesktop::at(double time, std::function<void()> action)
{
    actions_.emplace(time, std::move(action));
}

double SimulatedDesktop::nextEventTime(double deadline) const
{
    double next = deadline;
    for (const auto &[id, t] : timers_)
        next = std::min(next, t.nextDue);
    if (modalDepth_ == 0 && !actions_.empty())
        next = std::min(next, actions_.begin()->first);
    return next;
}

void SimulatedDesktop::advanceTo(double time)
{
    if (time > now_)
        now_ = time;
    if (now_ > kRunaway)
        qFatal("simulated run went past %g s: a wait never ends", kRunaway);
}

void SimulatedDesktop::fireDueTimers()
{
    std::vector<int> due;
    for (const auto &[id, t] : timers_)
        if (t.nextDue <= now_)
            due.push_back(id);
    for (int id : due) {
        auto it = timers_.find(id);
        if (it == timers_.end())
            continue;  // stopped by an earlier tick
        it->second.nextDue += it->second.period;
        auto tick = it->second.tick;
        tick();
    }
}

bool SimulatedDesktop::runDueAction()
{
    if (modalDepth_ > 0 || actions_.empty() || actions_.begin()->first > now_)
        return false;
    auto action = std::move(actions_.begin()->second);
    actions_.erase(actions_.begin());
    action();
    return true;
}

void SimulatedDesktop::handleEventsUntil(double deadline)
{
    QCoreApplication::processEvents();
    if (quitRequested_)
        return;
    advanceTo(nextEventTime(deadline));
    fireDueTimers();
    runDueAction();
    QCoreApplication::processEvents();
}

void SimulatedDesktop::show(const platform::MessageBoxSettings &settings, const QString &programTitle)
{
    BoxAnswer answer{defaultHold_, {}, 0};
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    const std::size_t index = shown_.size();
    shown_.push_back({settings, settings.title.value_or(programTitle), now_, -1});
    const double closesAt = now_ + answer.holdSeconds;
    const double actsAt = now_ + answer.whileOpenAfter;
    ++modalDepth_;
    while (now_ < closesAt || answer.whileOpen) {
        QCoreApplication::processEvents();
        double next = std::min(nextEventTime(closesAt), answer.whileOpen ? actsAt : closesAt);
        advanceTo(next);
        fireDueTimers();
        if (answer.whileOpen && now_ >= actsAt) {
            auto act = std::move(answer.whileOpen);
            answer.whileOpen = nullptr;
            act();
        }
        if (quitRequested_)
            break;
    }
    --modalDepth_;
    shown_[index].closedAt = now_;
}

void SimulatedDesktop::runUntil(double time)
{
    while (!quitRequested_ && now_ < time)
        handleEventsUntil(time);
    QCoreApplication::processEvents();
}
