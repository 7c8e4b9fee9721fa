#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_3 {
namespace {

constexpr DrawBand kFirstBand{0, 6};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {6, 12}, {12, 18}, {18, 22}, {22, 26}, {26, 33}, {33, 36}, {36, 41},
    {41, 44}, {44, 48}, {48, 51}, {51, 57}, {57, 62}, {62, 66}, {66, 75},
}};
static_assert(questionBank.size() == 75);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_3"),
        // The topic breaks its line after the paragraph numbers and keeps a blank before the closing quote.
        .topicText = QStringLiteral(
            "Тест 3: \"Раздел I. Западная Европа, §§ 9-11. \r\n"
            "Основные черты экономического развития. Повседневная жизнь европейцев. Государство в XVII-XVIII вв. \"\r\n"),
        .titlePictureTooltip = QStringLiteral("Капитализм - общество, основанное на частной собственности и наемном труде."),
        .resultsPictureTooltip = QStringLiteral(
            "Капитализм — общественно-экономическая формация, основанная на "
            "частной собственности на средства производства и эксплуатации капиталом наемного труда.\r\n"),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::FlashingFrame,
        .titlePicture = {5400, 1800},
        // The results window: a narrower window, the exit button laid out before "О тесте",
        // both buttons further right, and the tab key running from the picture to "О тесте".
        .resultsWindowWidth = 8250,
        .aboutButtonFirst = false,
        .aboutButton = {2400, 4680},
        .aboutButtonTab = 11,
        .exitButton = {4560, 4695},
        .exitButtonTab = 12,
        .exitButtonFrame = {4560, 4680},
        .resultsPicture = {3600, 1200},
    });
    return d;
}

}  // namespace marivel_3
