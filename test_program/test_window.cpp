#include "forms.h"

#include "grading.h"
#include "phrases.h"
#include "program.h"
#include "test_program.h"

using namespace platform;

namespace {

constexpr Colour kRightOption = Colour::rgb(50, 150, 5);
constexpr Colour kWrongChoice = Colour::rgb(250, 118, 46);
constexpr Colour kOptionText = Colour::rgb(128, 0, 0);
constexpr int kQuestionsPerAttempt = 15;

const QString kOptions[] = {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3")};

QString phrase(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

Form2::Form2(TestProgram &test) : Window(test.program(), test.definition().windowLayouts.form2), test_(test)
{
    onClick(QStringLiteral("Command2"), [this] { command2Click(); });
    onTimer(QStringLiteral("Timer1"), [this] { timer1Timer(); });
}

void Form2::initialize()
{
    const auto &bank = test_.definition().questionBank;
    for (auto *list : {&attempt_.questionTexts, &attempt_.answer1Texts, &attempt_.answer2Texts, &attempt_.answer3Texts})
        list->assign(bank.size() + 1, QString());  // the last slot stays empty
    for (std::size_t i = 0; i < bank.size(); ++i) {
        attempt_.questionTexts[i] = phrase(bank[i].question);
        attempt_.answer1Texts[i] = phrase(bank[i].answer1);
        attempt_.answer2Texts[i] = phrase(bank[i].answer2);
        attempt_.answer3Texts[i] = phrase(bank[i].answer3);
    }
    drawFromBand(test_.definition().firstBand);
    arrangeOptions();
    showQuestion();
}

void Form2::drawFromBand(DrawBand band)
{
    program().reseedFromClock();
    attempt_.currentIndex = quint8(drawIndex(program().random().next(), band.width(), band.low));
}

void Form2::arrangeOptions()
{
    program().reseedFromClock();
    const int order = drawIndex(program().random().next(), 3);
    const OptionSlotTops slotTops = test_.definition().optionSlotTops;
    // Top to bottom: Option1, Option2, Option3; Option2, Option1, Option3; or Option3, Option2, Option1.
    const int tops[3][3] = {{slotTops.top, slotTops.middle, slotTops.bottom},
                            {slotTops.middle, slotTops.top, slotTops.bottom},
                            {slotTops.bottom, slotTops.middle, slotTops.top}};
    for (int i = 0; i < 3; ++i)
        control(kOptions[i]).setTop(tops[order][i]);

    const std::pair<int, QString> slotTooltips[] = {{slotTops.top, QStringLiteral("1-й ответ")},
                                                    {slotTops.middle, QStringLiteral("2-й ответ")},
                                                    {slotTops.bottom, QStringLiteral("3-й ответ")}};
    std::vector<QString> onScreen(3);
    for (int i = 0; i < 3; ++i) {
        Control &option = control(kOptions[i]);
        for (int s = 0; s < 3; ++s)
            if (option.top() == slotTooltips[s].first) {
                option.setTooltip(slotTooltips[s].second);
                onScreen[std::size_t(s)] = kOptions[i];
            }
    }
    // The keyboard visits the options in their order on screen, so that the
    // tab key does not lead to the right answer wherever it stands.
    setTabOrder(onScreen, {1, 2, 3});
}

void Form2::showQuestion()
{
    const int i = attempt_.currentIndex;
    control(QStringLiteral("Text1")).setText(attempt_.questionTexts[i]);
    control(kOptions[0]).setText(attempt_.answer1Texts[i]);
    control(kOptions[1]).setText(attempt_.answer2Texts[i]);
    control(kOptions[2]).setText(attempt_.answer3Texts[i]);
}

int Form2::chosenOption()
{
    for (int i = 0; i < 3; ++i)
        if (control(kOptions[i]).isChosen())
            return i + 1;
    return 0;
}

void Form2::command2Click()
{
    if (attempt_.ended)
        return;
    const TestDefinition &d = test_.definition();
    const int chosen = chosenOption();
    if (chosen == 0) {
        program().showMessage(d.noChoiceMessage);
        return;
    }
    attempt_.rightOption.set(1);
    const int right = attempt_.rightOption.value();
    control(kOptions[right - 1]).setForeColour(kRightOption);
    if (chosen != right)
        control(kOptions[chosen - 1]).setForeColour(kWrongChoice);
    const bool isRight = chosen == right;

    Control &praise = control(QStringLiteral("Label33"));
    if (isRight) {
        praise.show();
        if (d.feedbackStyle.randomPraiseColour)
            praise.setForeColour(Colour::palette(colourDraw(program().random().next(), 10)));
        program().reseedFromClock();
        praise.setText(phrase(kPraisePhrases[std::size_t(drawIndex(program().random().next(), 25))]));
        if (!program().showMessage(d.rightAnswerMessage) || attempt_.ended)
            return;  // the window was closed while the box was open
        praise.hide();
    }
    if (!isRight && d.feedbackStyle.reproachEnabled) {
        Control &reproach = control(QStringLiteral("Label29"));
        reproach.show();
        program().reseedFromClock();
        reproach.setText(phrase(kReproachPhrases[std::size_t(drawIndex(program().random().next(), 8))]));
    }
    if (isRight) {
        attempt_.correctCount.set(attempt_.correctCount.value() + 1);
    } else {
        if (!program().showMessage(d.wrongAnswerMessage) || attempt_.ended)
            return;
    }
    if (d.feedbackStyle.reproachEnabled)
        control(QStringLiteral("Label29")).hide();
    if (!isRight)
        attempt_.wrongCount.set(attempt_.wrongCount.value() + 1);
    attempt_.answeredCount.set(attempt_.correctCount.value() + attempt_.wrongCount.value());
    attempt_.grade = computeGrade(attempt_.answeredCount, attempt_.correctCount, d.gradeForThirteen);

    for (const QString &name : kOptions)
        control(name).setForeColour(kOptionText);
    if (const auto band = nextBand(d, attempt_.currentIndex))
        drawFromBand(*band);
    for (const QString &name : kOptions)
        control(name).setChosen(false);

    if (attempt_.answeredCount.value() == kQuestionsPerAttempt) {
        writeResults();
        unload();
        showResultsWindow();
        return;
    }
    setCaption(progressCaption(d.progressCaption, control(QStringLiteral("Text2")).text(), attempt_.answeredCount,
                               attempt_.correctCount));
    arrangeOptions();
    showQuestion();
}

void Form2::activate()
{
    // Fifteen seconds for every label of the window, in layout order: the
    // feedback labels first, then the stacked time labels from "07-00" on.
    for (const WalkedControl &c : walkControls()) {
        if (c.kind != QLatin1String("Label"))
            continue;
        if (!waitSeconds(15))
            return;  // the attempt ended meanwhile; nothing more to do
        control(c.name).hide();
    }
    control(QStringLiteral("Text4")).show();
    if (!waitSeconds(1))
        return;
    writeResults();
    unload();
    showResultsWindow();
}

void Form2::timer1Timer()
{
    for (const char *name : {"Label1", "Label2"})
        control(QString::fromLatin1(name)).setForeColour(Colour::palette(colourDraw(program().random().next(), 15)));
}

void Form2::queryUnload(CloseReason reason)
{
    attempt_.ended = true;
    if (reason != ClosedByProgram) {
        if (!program().showMessage(test_.definition().unfinishedMessage))
            return;
        writeResults();
    }
    unload();  // joins the unload under way
    showResultsWindow();
}

void Form2::writeResults()
{
    attempt_.ended = true;
    Form3 &results = test_.form3();
    results.control(QStringLiteral("Label8")).setText(attempt_.answeredCount.text());
    results.control(QStringLiteral("Label9")).setText(attempt_.correctCount.text());
    results.control(QStringLiteral("Label10")).setText(QString::number(attempt_.grade));
}

void Form2::showResultsWindow()
{
    test_.form3().load();
    test_.form3().show();
}
