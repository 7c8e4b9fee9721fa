#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_9 {
namespace {

constexpr DrawBand kFirstBand{0, 8};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {8, 14}, {14, 17}, {17, 24}, {24, 27}, {27, 34}, {34, 39}, {39, 46},
    {46, 49}, {49, 57}, {57, 67}, {67, 70}, {70, 74}, {74, 82}, {82, 90},
}};
static_assert(questionBank.size() == 90);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_9"),
        // In "ХVI-ХVIII" each "Х" is the Cyrillic letter and "V" and "I" are Latin: the title
        // is shown exactly so.
        .topicText = QStringLiteral(
            "Тест 9: \"Раздел III. Россия. § 24-26. Эпоха Петра Великого."
            "  Правление Екатерины II.  Русская культура ХVI-ХVIII вв.\""),
        // The tooltip ends with a lone carriage return.
        .titlePictureTooltip = QStringLiteral(
            "Несохранившийся памятник императрице Екатерине II в Екатеринославе — "
            "нынешнем Днепропетровске.\r"),
        .resultsPictureTooltip = QStringLiteral("Памятник архитектору Федору Коню в Смоленске."),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::TripleBeep,
        .titleWindowWidth = 10155,
        .titlePicture = {6240, 2040},
        .topic = {360, 240, 9495, 975},
        .questionCount = {6120, 1440},
        .testWindowHeight = 7620,
        .resultsWindowWidth = 7575,
        .aboutButtonFirst = false,
        .aboutButton = {1080, 4680},
        .aboutButtonTab = 11,
        .exitButton = {3240, 4695},
        .exitButtonTab = 12,
        .exitButtonFrame = {3240, 4680},
        .resultsPicture = {3960, 720},
    });
    return d;
}

}  // namespace marivel_9
