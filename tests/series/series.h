#pragma once

#include "test_definition.h"

#include <QPoint>
#include <QRect>

namespace series {

// What one world-history test brings of its own; everything else comes from
// the settings that the whole series shares.
struct WorldHistoryTest {
    QString programTitle;  // "marivel_1" ...; also the resource prefix of its pictures
    QString topicText;
    QString titlePictureTooltip;  // empty: none
    QString resultsPictureTooltip;
    std::span<const QuestionRow> questionBank;
    DrawBand firstBand;
    std::array<DrawBand, 14> furtherBands;
    ResultsEffect resultsEffect = ResultsEffect::FlashingFrame;

    // Where the windows differ from test to test (twips).
    int titleWindowWidth = 9720;
    QPoint titlePicture{5640, 2040};
    QPoint startButton{840, 5520};
    QRect topic{120, 120, 9495, 1215};
    QPoint questionCount{6000, 1320};
    QRect startButtonFrame{825, 5490, 3285, 370};
    int testWindowHeight = 7560;
    int resultsWindowWidth = 8655;
    bool aboutButtonFirst = true;  // in the results window's layout order
    QPoint aboutButton{1200, 4680};
    int aboutButtonTab = 12;
    QPoint exitButton{3360, 4695};
    int exitButtonTab = 11;
    QPoint exitButtonFrame{3360, 4680};
    QPoint resultsPicture{4560, 480};
};

// A world-history test's whole definition: its own values on top of the series'.
TestDefinition definition(const WorldHistoryTest &test);

}  // namespace series
