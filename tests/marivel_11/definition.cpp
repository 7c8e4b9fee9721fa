#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_11 {
namespace {

constexpr DrawBand kFirstBand{0, 5};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {5, 8}, {8, 11}, {11, 14}, {14, 19}, {19, 24}, {24, 27}, {27, 30},
    {30, 34}, {34, 38}, {38, 42}, {42, 47}, {47, 51}, {51, 56}, {56, 60},
}};
static_assert(questionBank.size() == 60);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_11"),
        .topicText = QStringLiteral(
            "Тест 11: \" Раздел IV. Восточные цивилизации и Африка. . §§29-31. Индия. Мусульманский мир. "
            "Африка \"."),
        .titlePictureTooltip = QStringLiteral("Битва при Лепанто"),
        .resultsPictureTooltip = QStringLiteral("Мавзолей Тадж-Махал в Агре"),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::TripleBeep,
        .titleWindowWidth = 10965,
        .titlePicture = {4800, 2040},
        .startButton = {5400, 5520},
        .topic = {360, 240, 9495, 975},
        .questionCount = {6120, 1440},
        .startButtonFrame = {5385, 5490, 3285, 375},
        .testWindowHeight = 7620,
        .resultsWindowWidth = 9735,
        .aboutButtonFirst = false,
        .aboutButton = {4320, 4680},
        .aboutButtonTab = 11,
        .exitButton = {6480, 4695},
        .exitButtonTab = 12,
        .exitButtonFrame = {6480, 4680},
        .resultsPicture = {3600, 720},
    });
    return d;
}

}  // namespace marivel_11
