#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_4 {
namespace {

constexpr DrawBand kFirstBand{0, 5};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {5, 8}, {8, 12}, {12, 18}, {18, 22}, {22, 26}, {26, 29}, {29, 33},
    {33, 37}, {37, 40}, {40, 43}, {43, 46}, {46, 51}, {51, 56}, {56, 60},
}};
static_assert(questionBank.size() == 60);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_4"),
        // A blank stands before each of the two line breaks.
        .topicText = QStringLiteral(
            "Тест 4: \"Раздел I. Западная Европа, §§ 12-13. \r\n"
            "Европейские конфликты и войны. Английская буржуазная революция \"\r\n"),
        .titlePictureTooltip = {},  // the title picture has no tooltip
        .resultsPictureTooltip = QStringLiteral("Казнь короля Карла I, рисунок в немецкой газете, февраль 1649.\r\n"),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::FlashingFrame,
        // A wider title window for the wide picture; the topic further right and shorter,
        // the question count further down.
        .titleWindowWidth = 10395,
        .titlePicture = {4920, 2040},
        .topic = {360, 120, 9495, 975},
        .questionCount = {6120, 1440},
        .testWindowHeight = 7620,
        // The results window: a narrower window, the exit button laid out before "О тесте",
        // and the tab key running from the picture to "О тесте".
        .resultsWindowWidth = 8250,
        .aboutButtonFirst = false,
        .aboutButton = {1080, 4680},
        .aboutButtonTab = 11,
        .exitButton = {3240, 4695},
        .exitButtonTab = 12,
        .exitButtonFrame = {3240, 4680},
        .resultsPicture = {3480, 960},
    });
    return d;
}

}  // namespace marivel_4
