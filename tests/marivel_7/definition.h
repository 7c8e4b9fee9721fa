#pragma once

#include "test_definition.h"

namespace marivel_7 {

// World-history test 7: the colonisation of North America, the War of Independence and the
// founding of the United States, and Latin America in the 16th to 18th centuries.
const TestDefinition &definition();

}  // namespace marivel_7
