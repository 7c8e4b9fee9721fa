#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_7 {
namespace {

constexpr DrawBand kFirstBand{0, 6};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {6, 10}, {10, 13}, {13, 18}, {18, 22}, {22, 27}, {27, 30}, {30, 36},
    {36, 39}, {39, 42}, {42, 48}, {48, 51}, {51, 54}, {54, 57}, {57, 60},
}};
static_assert(questionBank.size() == 60);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_7"),
        .topicText = QStringLiteral(
            "Тест 7: \" Раздел II. Америка. § 18-20. Колонизация Северной Америки. Война за независимость и "
            "образование Соединенных Штатов Америки. Латинская Америка в XVI-XVIII вв. \""),
        .titlePictureTooltip = QStringLiteral("Американская марка, выпущенная к трёхсотлетию основания Джеймстауна\r\n"),
        .resultsPictureTooltip = QStringLiteral("Памятник Тадеушу  Костющко в Детройте (США)"),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::FlashingFrame,
        // The title window is wider for its landscape picture, the topic sits lower, and in the
        // results window "Выход" comes first in the layout while the Tab key reaches "О тесте" first.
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

}  // namespace marivel_7
