#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_8 {
namespace {

constexpr DrawBand kFirstBand{0, 3};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {3, 7}, {7, 14}, {14, 20}, {20, 24}, {24, 27}, {27, 32}, {32, 39},
    {39, 42}, {42, 45}, {45, 48}, {48, 51}, {51, 55}, {55, 60}, {60, 65},
}};
static_assert(questionBank.size() == 65);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_8"),
        .topicText = QStringLiteral(
            "Тест 8: «Раздел III. Россия. § 21-23. Российское государство в XVI в. Россия в начале XVII века. "
            "«Смутное время». Начало правления Романовых»"),
        .titlePictureTooltip = QStringLiteral("Опричник\r\n"),
        .resultsPictureTooltip = QStringLiteral("Памятник Минину в Нижнем Новгороде"),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::TripleBeep,
        .titleWindowWidth = 10155,
        .titlePicture = {5040, 2040},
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

}  // namespace marivel_8
