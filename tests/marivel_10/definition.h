#pragma once

#include "test_definition.h"

namespace marivel_10 {

// World-history test 10: Japan and China in the 16th to 18th centuries.
const TestDefinition &definition();

}  // namespace marivel_10
