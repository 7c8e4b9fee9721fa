#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_1 {
namespace {

constexpr DrawBand kFirstBand{0, 6};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {6, 10}, {10, 15}, {15, 19}, {19, 22}, {22, 29}, {29, 36}, {36, 42},
    {42, 48}, {48, 56}, {56, 60}, {60, 63}, {63, 68}, {68, 71}, {71, 75},
}};
static_assert(questionBank.size() == 75);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_1"),
        .topicText = QStringLiteral(
            "Тест 1: \"Раздел I. Западная Европа, §§ 2-5. Великие географические открытия. Утверждение новой "
            "культуры. Формирование научной картины мира. Искусство и литература эпохи Возрождения\".\r\n"),
        .titlePictureTooltip = QStringLiteral(
            "Астролябия - угломерный прибор, служивший до 18 в. для определения широт и долгот места корабля"),
        .resultsPictureTooltip = QStringLiteral("Шоколадное дерево"),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::FlashingFrame,
    });
    return d;
}

}  // namespace marivel_1
