#pragma once

#include "layout.h"
#include "question_row.h"
#include "services.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

using platform::MessageBoxSettings;

// A half-open range [low, high) of bank rows; question k of an attempt is
// drawn from band k.
struct DrawBand {
    int low = 0;
    int high = 0;
    constexpr int width() const { return high - low; }
};

struct FeedbackStyle {
    bool reproachEnabled = false;    // a reproach phrase beside a wrong answer
    bool randomPraiseColour = false;  // the praise phrase in a random palette colour
};

// The test window's caption after each answer: the pupil's name, then these
// texts around the number of the question now shown and, where given, the
// number of correct answers.
struct ProgressCaptionPattern {
    QString beforeNumber;
    QString afterNumber;
    std::optional<QString> beforeCorrectCount;
};

// Where the three answer options may stand, in twips from the window's top.
struct OptionSlotTops {
    int top = 0;
    int middle = 0;
    int bottom = 0;
};

enum class ResultsEffect {
    TripleBeep,     // three beeps each time the results window becomes active
    FlashingFrame,  // the frame around "Выход" changes colour four times a second
};

struct WindowLayouts {
    platform::WindowSpec form1;  // title
    platform::WindowSpec form2;  // test
    platform::WindowSpec form3;  // results
    platform::WindowSpec form4;  // sign-in
};

// Everything one test program carries: its texts, pictures, layouts, question
// bank, draw bands and the settings that tell the tests' behaviour apart.
struct TestDefinition {
    QString titleWindowCaption;
    QString topicText;
    QString questionCountText;
    QString questionCountTooltip;  // empty: none
    QString rulesText;
    QString titlePicture;          // resource path
    QString titlePictureTooltip;   // empty: none
    QString resultsWindowCaption;
    QString resultsPicture;        // resource path
    QString resultsPictureTooltip;

    std::span<const QuestionRow> questionBank;
    DrawBand firstBand;
    std::array<DrawBand, 14> furtherBands;

    FeedbackStyle feedbackStyle;
    MessageBoxSettings noChoiceMessage;
    MessageBoxSettings rightAnswerMessage;
    MessageBoxSettings wrongAnswerMessage;
    MessageBoxSettings unfinishedMessage;
    MessageBoxSettings emptyFieldsMessage;
    MessageBoxSettings aboutMessage;  // its text ends with aboutYear
    int aboutYear = 0;
    qint16 gradeForThirteen = 0;
    ProgressCaptionPattern progressCaption;
    OptionSlotTops optionSlotTops;
    ResultsEffect resultsEffect = ResultsEffect::TripleBeep;
    WindowLayouts windowLayouts;
    QString programTitle;

    int bankSize() const { return int(questionBank.size()); }
    // Band k of an attempt, 1 to 15.
    DrawBand band(int k) const { return k == 1 ? firstBand : furtherBands.at(std::size_t(k - 2)); }
};

// The text every About message starts with; the year follows on its own line.
QString aboutText(int year);

// Whether the 15 bands are disjoint, rising and tile the bank from 0 to its size.
constexpr bool bandsTile(const DrawBand &first, const std::array<DrawBand, 14> &further, int bankSize)
{
    if (first.low != 0 || first.width() < 1)
        return false;
    int end = first.high;
    for (const DrawBand &b : further) {
        if (b.low != end || b.width() < 1)
            return false;
        end = b.high;
    }
    return end == bankSize;
}
