#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_10 {
namespace {

constexpr DrawBand kFirstBand{0, 3};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {3, 6}, {6, 9}, {9, 12}, {12, 17}, {17, 20}, {20, 22}, {22, 25},
    {25, 29}, {29, 34}, {34, 37}, {37, 40}, {40, 43}, {43, 47}, {47, 50},
}};
static_assert(questionBank.size() == 50);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_10"),
        .topicText = QStringLiteral(
            "Тест 10: \" Раздел IV. Восточные цивилизации и Африка. §§ 27-28. Япония. Китай \"."),
        .titlePictureTooltip = QStringLiteral("Икебана"),
        .resultsPictureTooltip = QStringLiteral("Чайная церемония"),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::TripleBeep,
        .titleWindowWidth = 10365,
        .titlePicture = {5040, 2040},
        .topic = {360, 240, 9495, 975},
        .questionCount = {6120, 1440},
        .testWindowHeight = 7620,
        .resultsWindowWidth = 9330,
        .aboutButtonFirst = false,
        .aboutButton = {1080, 4680},
        .aboutButtonTab = 11,
        .exitButton = {3240, 4695},
        .exitButtonTab = 12,
        .exitButtonFrame = {3240, 4680},
        .resultsPicture = {3600, 720},
    });
    return d;
}

}  // namespace marivel_10
