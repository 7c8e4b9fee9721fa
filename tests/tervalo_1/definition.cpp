#include "definition.h"

#include "question_bank.h"
#include "standard_layouts.h"

namespace tervalo_1 {
namespace {

constexpr DrawBand kFirstBand{0, 8};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {8, 13}, {13, 18}, {18, 23}, {23, 28}, {28, 31}, {31, 35}, {35, 40},
    {40, 44}, {44, 48}, {48, 52}, {52, 56}, {56, 61}, {61, 67}, {67, 75},
}};
static_assert(questionBank.size() == 75);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

// Every box of this test has the question mark and an empty title bar.
MessageBoxSettings box(const QString &text)
{
    return {text, QString(""), true};
}

TestDefinition make()
{
    TestDefinition d;
    d.titleWindowCaption = QStringLiteral("История Беларуси. Вторая половина XVI — конец XVIII века");
    d.topicText = QStringLiteral(
        "Тест 1: «Раздел I. § 1-3. Беларусь в середине XVI - первой половине XVII в. Ливонская война. "
        "Образование Речи Посполитой. Государственный строй Речи Посполитой».");
    d.questionCountText = QStringLiteral("Случайный выбор 15 вопросов из 75");
    d.rulesText = QStringLiteral(
        "Для выполнения теста предоставляется 7 минут, после чего тест прекращается и показывается "
        "достигнутый результат. Следите за  индикатором времени.\r\nДля выбора правильного или наиболее "
        "полного ответа используйте левую кнопку мыши.");
    d.titlePicture = QStringLiteral(":/tervalo_1/title.jpg");
    d.titlePictureTooltip = QStringLiteral(
        "Стефан Баторий - король польский, великий князь литовский, русский, прусский, мазовецкий, "
        "жемайтский, киевский, волынский, подляшский, инфлянтский, князь семиградский.");
    d.resultsWindowCaption = QStringLiteral(" Результат тестирования");
    d.resultsPicture = QStringLiteral(":/tervalo_1/results.jpg");
    d.resultsPictureTooltip = QStringLiteral("Люблинская уния 1 июля 1569 года");

    d.questionBank = questionBank;
    d.firstBand = kFirstBand;
    d.furtherBands = kFurtherBands;

    d.feedbackStyle = {.reproachEnabled = true, .randomPraiseColour = false};
    d.noChoiceMessage = box(QStringLiteral("Вы не выбрали вариант ответа!"));
    d.rightAnswerMessage = box(QStringLiteral("Правильно!"));
    d.wrongAnswerMessage = box(QStringLiteral("Ошибка!"));
    d.unfinishedMessage = box(QStringLiteral("Вы не закончили тест!"));
    d.emptyFieldsMessage = box(QStringLiteral("Необходимо заполнить все поля: Фамилия, Имя, Класс"));
    d.aboutYear = 2015;
    d.aboutMessage = box(aboutText(d.aboutYear));
    d.gradeForThirteen = 9;
    d.progressCaption = {QStringLiteral("  Задание "), QStringLiteral("   из 15."),
                         QStringLiteral("   Правильных ответов - ")};
    d.optionSlotTops = {2520, 3960, 5280};
    d.resultsEffect = ResultsEffect::TripleBeep;
    d.programTitle = QStringLiteral("tervalo_1");
    d.windowLayouts = standardLayouts(d);
    return d;
}

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = make();
    return d;
}

}  // namespace tervalo_1
