#include "simulated_run.h"

#include "standard_layouts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

SimulatedRun::SimulatedRun(const TestDefinition &definition, double startSecondsSinceMidnight, quint64 seed)
    : desktop(startSecondsSinceMidnight),
      program(desktop.services(), definition.programTitle, platform::Random(seed)),
      test(program, definition)
{
}

SimulatedRun::~SimulatedRun() = default;

void SimulatedRun::type(platform::Window &window, const QString &control, const QString &text)
{
    auto *line = qobject_cast<QLineEdit *>(window.control(control).widget());
    Q_ASSERT(line);
    line->setFocus();
    line->selectAll();
    line->insert(text);
}

bool SimulatedRun::click(platform::Window &window, const QString &control)
{
    if (desktop.boxOpen() || !window.isShown())
        return false;
    QWidget *widget = window.control(control).widget();
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    return true;
}

bool SimulatedRun::answer(int option)
{
    return choose(option) && click(test.form2(), QStringLiteral("Command2"));
}

void SimulatedRun::signIn(const QString &surname, const QString &firstName, const QString &className)
{
    click(test.form1(), QStringLiteral("Command2"));
    type(test.form4(), QStringLiteral("Text1"), surname);
    type(test.form4(), QStringLiteral("Text2"), firstName);
    type(test.form4(), QStringLiteral("Text3"), className);
    click(test.form4(), QStringLiteral("Command1"));
}

int SimulatedRun::optionInSlot(int slot)
{
    if (!test.hasForm2() || !test.form2().isLoaded())
        return 0;
    const OptionSlotTops tops = test.definition().optionSlotTops;
    const int top = slot == 0 ? tops.top : slot == 1 ? tops.middle : tops.bottom;
    for (int n = 1; n <= 3; ++n)
        if (test.form2().control(QStringLiteral("Option%1").arg(n)).top() == top)
            return n;
    return 0;
}

QString SimulatedRun::timeInView()
{
    if (!test.hasForm2() || !test.form2().isLoaded())
        return {};
    platform::Window &form2 = test.form2();
    if (form2.control(QStringLiteral("Text4")).isVisible())
        return form2.control(QStringLiteral("Text4")).text();
    for (const TimeLabel &t : kTimeLabels)
        if (form2.control(QString::fromLatin1(t.name)).isVisible())
            return form2.control(QString::fromLatin1(t.name)).text();
    return {};
}

std::vector<platform::Window *> SimulatedRun::windowsInBeing()
{
    std::vector<platform::Window *> windows{&test.form1()};
    if (test.hasForm2())
        windows.push_back(&test.form2());
    if (test.hasForm3())
        windows.push_back(&test.form3());
    if (test.hasForm4())
        windows.push_back(&test.form4());
    return windows;
}

int SimulatedRun::loadedWindows()
{
    const auto windows = windowsInBeing();
    return int(std::count_if(windows.begin(), windows.end(), [](platform::Window *w) { return w->isLoaded(); }));
}

bool SimulatedRun::anyWindowShown()
{
    const auto windows = windowsInBeing();
    return std::any_of(windows.begin(), windows.end(), [](platform::Window *w) { return w->isShown(); });
}
