#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_5 {
namespace {

constexpr DrawBand kFirstBand{0, 5};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {5, 7}, {7, 11}, {11, 15}, {15, 17}, {17, 20}, {20, 22}, {22, 25},
    {25, 27}, {27, 32}, {32, 35}, {35, 38}, {38, 40}, {40, 42}, {42, 45},
}};
static_assert(questionBank.size() == 45);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_5"),
        .topicText = QStringLiteral(
            "Тест 5: \"Раздел I. Западная Европа, §§ 14-15. Эпоха просвещения. Европейская литература и "
            "искусство XVII-XVIII вв. \""),
        .titlePictureTooltip = QStringLiteral("«Ночной дозор». Харменс ван Рейн Рембрандт (1606—1669). "),
        .resultsPictureTooltip = QStringLiteral("Рубенс, Петер Пауль. Детская головка (Портрет Клары Серены Рубенс). 1618.\r\n"),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::FlashingFrame,
        // A wider title window with a lower topic label; a narrower results window in which
        // "Выход" comes first in the layout order and "О тесте" is reached first by the Tab key.
        .titleWindowWidth = 10395,
        .titlePicture = {4920, 2040},
        .topic = {360, 120, 9495, 975},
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

}  // namespace marivel_5
