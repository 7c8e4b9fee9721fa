#include "series.h"

#include "standard_layouts.h"

#include <algorithm>

using namespace platform;

namespace series {
namespace {

const QString kError = QStringLiteral("Ошибка!");

void moveTo(ControlSpec &c, QPoint at)
{
    c.left = at.x();
    c.top = at.y();
}

void placeAt(ControlSpec &c, QRect at)
{
    moveTo(c, at.topLeft());
    c.width = at.width();
    c.height = at.height();
}

void layTitleWindow(WindowSpec &w, const WorldHistoryTest &t)
{
    w.width = t.titleWindowWidth;
    w.height = 6180;
    moveTo(w.control("Picture1"), t.titlePicture);
    placeAt(w.control("Command2"), QRect(t.startButton, QSize(3255, 365)));
    placeAt(w.control("Label3"), QRect(360, 1800, 4215, 3135));
    placeAt(w.control("Label1"), t.topic);
    moveTo(w.control("Label2"), t.questionCount);
    placeAt(w.control("Label4"), t.startButtonFrame);
}

void laySignInWindow(WindowSpec &w)
{
    // The window and its labels take the button face colour rather than white.
    w.background = Colour::system(Colour::System::ButtonFace);
    for (const char *name : {"Label1", "Label2", "Label3"})
        w.control(name).backColour = Colour::system(Colour::System::ButtonFace);
}

void layTestWindow(WindowSpec &w, const WorldHistoryTest &t)
{
    w.height = t.testWindowHeight;
    w.remove("Label29");  // no reproach label: the countdown walks 29 labels
    placeAt(w.control("Command2"), QRect(4560, 7080, 3015, 370));
    placeAt(w.control("Text4"), QRect(7920, 7080, 3000, 300));
    placeAt(w.control("Text3"), QRect(7920, 7080, 1200, 300));
    placeAt(w.control("Text2"), QRect(600, 6960, 615, 285));
    const int tops[] = {3120, 4440, 5760};
    for (int i = 0; i < 3; ++i)
        placeAt(w.control(QStringLiteral("Option%1").arg(i + 1)), QRect(120, tops[i], 10700, 1100));
    placeAt(w.control("Text1"), QRect(120, 120, 10700, 2800));
    placeAt(w.control("Label33"), QRect(0, 6960, 4455, 375));
    for (const TimeLabel &label : kTimeLabels)
        moveTo(w.control(QString::fromLatin1(label.name)), QPoint(9240, 7080));
}

void layResultsWindow(WindowSpec &w, const WorldHistoryTest &t)
{
    w.width = t.resultsWindowWidth;
    ControlSpec &about = w.control("Command1");
    moveTo(about, t.aboutButton);
    about.tabIndex = t.aboutButtonTab;
    ControlSpec &exit = w.control("Command2");
    moveTo(exit, t.exitButton);
    exit.tabIndex = t.exitButtonTab;
    moveTo(w.control("Label11"), t.exitButtonFrame);
    moveTo(w.control("Picture1"), t.resultsPicture);
    placeAt(w.control("Label7"), QRect(2280, 120, 5235, 480));
    if (t.aboutButtonFirst)
        std::swap(w.controls[0], w.controls[1]);
    if (t.resultsEffect == ResultsEffect::FlashingFrame) {
        ControlSpec timer = controlAt(QStringLiteral("Timer1"), ControlKind::Timer, 0, 0, 0, 0);
        timer.intervalMs = 250;
        const auto picture = std::find_if(w.controls.begin(), w.controls.end(),
                                          [](const ControlSpec &c) { return c.name == QLatin1String("Picture1"); });
        w.controls.insert(picture + 1, timer);
    }
}

}  // namespace

TestDefinition definition(const WorldHistoryTest &t)
{
    TestDefinition d;
    d.titleWindowCaption = QStringLiteral("   Всемирная история Нового времени XVI - XVIII вв.");
    d.topicText = t.topicText;
    d.questionCountText = QStringLiteral("15 заданий - 7 минут");
    d.questionCountTooltip = QStringLiteral("Выделенное время");
    d.rulesText = QStringLiteral(
        "Для выполнения теста предоставляется 7 минут, после чего тест прекращается и показывается "
        "достигнутый результат. Следите за  индикатором времени.\r\nДля выбора правильного или наиболее "
        "полного ответа используйте левую кнопку мыши.");
    d.titlePicture = QStringLiteral(":/%1/title.jpg").arg(t.programTitle);
    d.titlePictureTooltip = t.titlePictureTooltip;
    d.resultsWindowCaption = QStringLiteral("  Результат тестирования");
    d.resultsPicture = QStringLiteral(":/%1/results.jpg").arg(t.programTitle);
    d.resultsPictureTooltip = t.resultsPictureTooltip;

    d.questionBank = t.questionBank;
    d.firstBand = t.firstBand;
    d.furtherBands = t.furtherBands;

    d.feedbackStyle = {.reproachEnabled = false, .randomPraiseColour = true};
    d.noChoiceMessage = {QStringLiteral("Вы не выбрали вариант ответа!"), kError, true};
    d.rightAnswerMessage = {QStringLiteral("Правильно!"), std::nullopt, false};
    d.wrongAnswerMessage = {QStringLiteral("Ошибка!"), QStringLiteral("Увы!"), true};
    d.unfinishedMessage = {QStringLiteral("Вы не закончили тест!"), kError, true};
    d.emptyFieldsMessage = {QStringLiteral("Необходимо заполнить все поля: Фамилия, Имя, Класс"), kError, true};
    d.aboutYear = 2014;
    d.aboutMessage = {aboutText(d.aboutYear), std::nullopt, false};
    d.gradeForThirteen = 8;
    d.progressCaption = {QStringLiteral("    задание "), QStringLiteral("     из 15"), std::nullopt};
    d.optionSlotTops = {3120, 4440, 5760};
    d.resultsEffect = t.resultsEffect;
    d.programTitle = t.programTitle;

    d.windowLayouts = standardLayouts(d);
    layTitleWindow(d.windowLayouts.form1, t);
    laySignInWindow(d.windowLayouts.form4);
    layTestWindow(d.windowLayouts.form2, t);
    layResultsWindow(d.windowLayouts.form3, t);
    return d;
}

}  // namespace series
