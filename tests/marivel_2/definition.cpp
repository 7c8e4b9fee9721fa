#include "definition.h"

#include "question_bank.h"
#include "series.h"

namespace marivel_2 {
namespace {

constexpr DrawBand kFirstBand{0, 4};
constexpr std::array<DrawBand, 14> kFurtherBands{{
    {4, 9}, {9, 14}, {14, 20}, {20, 23}, {23, 27}, {27, 31}, {31, 37},
    {37, 42}, {42, 49}, {49, 53}, {53, 63}, {63, 67}, {67, 72}, {72, 75},
}};
static_assert(questionBank.size() == 75);
static_assert(bandsTile(kFirstBand, kFurtherBands, int(questionBank.size())));

}  // namespace

const TestDefinition &definition()
{
    static const TestDefinition d = series::definition({
        .programTitle = QStringLiteral("marivel_2"),
        .topicText = QStringLiteral(
            "Тест 2: \"Раздел I. Западная Европа, §§ 6-8. \r\nРеформация в Германии. Реформация и "
            "религиозные войны в Европе. Революция в Нидерландах\".\r\n"),
        .titlePictureTooltip = QStringLiteral(
            "Томас Мюнцер (около 1490 — 27 мая 1525) — немецкий проповедник времён Реформации, духовный "
            "лидер социального движения, проповедовавшего всеобщее равенство на основе евангельских идеалов. "),
        .resultsPictureTooltip = QStringLiteral("Мигель Сервет  (1509 или 1511-1553) — испанский мыслитель и врач."),
        .questionBank = questionBank,
        .firstBand = kFirstBand,
        .furtherBands = kFurtherBands,
        .resultsEffect = ResultsEffect::FlashingFrame,
        // The title picture stands higher and further right than in test 1, the results picture
        // further right and lower.
        .titlePicture = {6120, 1800},
        .resultsPicture = {5040, 600},
    });
    return d;
}

}  // namespace marivel_2
