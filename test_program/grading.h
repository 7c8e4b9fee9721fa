#pragma once

#include "count.h"
#include "test_definition.h"

#include <optional>

// The mark from 0 to 10 after an answer, from the answers given and the
// correct ones out of 15.
qint16 computeGrade(const Count &answered, const Count &correct, qint16 gradeForThirteen);

// The test window's caption once `answered` answers have been given.
QString progressCaption(const ProgressCaptionPattern &pattern, const QString &pupilName, const Count &answered,
                        const Count &correct);

// The band to draw the next question from, given the row just answered: the
// band after the one that holds it; none after the last band.
std::optional<DrawBand> nextBand(const TestDefinition &definition, int currentIndex);

// The class, surname and first name exactly as typed, joined by two blanks.
QString pupilName(const QString &surname, const QString &firstName, const QString &className);
