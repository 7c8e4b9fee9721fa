#include "grading.h"

#include <cmath>

qint16 computeGrade(const Count &answered, const Count &correct, qint16 gradeForThirteen)
{
    if (answered.value() < 2)
        return 1;
    switch (correct.value()) {
    case 2: return 2;
    case 13: return gradeForThirteen;
    case 14: return 9;
    case 15: return 10;
    default: return qint16(std::nearbyint(10.0 * (double(correct.value()) / 15.0)));
    }
}

QString progressCaption(const ProgressCaptionPattern &pattern, const QString &pupilName, const Count &answered,
                        const Count &correct)
{
    QString caption = pupilName + pattern.beforeNumber + QString::number(answered.value() + 1) + pattern.afterNumber;
    if (pattern.beforeCorrectCount)
        caption += *pattern.beforeCorrectCount + correct.text();
    return caption;
}

std::optional<DrawBand> nextBand(const TestDefinition &definition, int currentIndex)
{
    if (currentIndex < definition.firstBand.high)
        return definition.furtherBands.front();
    for (int k = 3; k <= 15; ++k) {
        const DrawBand previous = definition.band(k - 1);
        if (currentIndex > previous.low - 1 && currentIndex < previous.high)
            return definition.band(k);
    }
    return std::nullopt;
}

QString pupilName(const QString &surname, const QString &firstName, const QString &className)
{
    return className + QStringLiteral("  ") + surname + QStringLiteral("  ") + firstName;
}
