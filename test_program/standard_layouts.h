#pragma once

#include "test_definition.h"

// The four windows as the Belarus-history program lays them out, with the
// definition's own texts and pictures put in; the world-history series
// builds its layouts from these.
WindowLayouts standardLayouts(const TestDefinition &definition);

// The design texts of the test window's 28 stacked countdown labels, front to
// back: "07-00" down to "00-15", by control name.
struct TimeLabel {
    const char *name;
    const char *caption;
};
extern const std::array<TimeLabel, 28> kTimeLabels;
