#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_6 {
namespace {

constexpr DrawBand kFirstBand{0, 3};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {3, 8}, {8, 11}, {11, 14}, {14, 17}, {17, 21}, {21, 27}, {27, 33},
    {33, 37}, {37, 40}, {40, 43}, {43, 47}, {47, 50}, {50, 55}, {55, 60},
}};
static_assert(questionBank.size() == 60);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_6"),
        .topicText = QStringLiteral(
            "Тест 6: \"Раздел I. Западная Европа, §§ 16-17. Начало французской революции. Свержение монархии. "
            "Якобинская диктатура \""),
        .titlePictureTooltip = QStringLiteral("Взятие Бастилии 14 июля 1789 года"),
        .resultsPictureTooltip = QStringLiteral("Максимилиан Робеспьер"),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::FlashingFrame,
        // The title window is wider for its landscape picture, the topic sits lower, and in the
        // results window "Выход" comes first in the layout while the Tab key reaches "О тесте" first.
        .titleWindowWidth = 10395,
        .titlePicture = {4920, 2040},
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

}  // namespace marivel_6
