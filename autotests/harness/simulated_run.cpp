#include "simulated_run.h"

#include "standard_layouts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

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

int SimulatedRun::loadedWindows() const
{
    int n = 0;
    auto *self = const_cast<SimulatedRun *>(this);
    n += self->test.form1().isLoaded();
    n += self->test.hasForm2() && self->test.form2().isLoaded();
    n += self->test.hasForm3() && self->test.form3().isLoaded();
    n += self->test.hasForm4() && self->test.form4().isLoaded();
    return n;
}

bool SimulatedRun::anyWindowShown() const
{
    auto *self = const_cast<SimulatedRun *>(this);
    return self->test.form1().isShown() || (self->test.hasForm2() && self->test.form2().isShown())
           || (self->test.hasForm3() && self->test.form3().isShown())
           || (self->test.hasForm4() && self->test.form4().isShown());
}
