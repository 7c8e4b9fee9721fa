#pragma once

#include "test_definition.h"

namespace marivel_3 {

// World-history test 3: economic development, everyday life and the state in the
// 17th and 18th centuries.
const TestDefinition &definition();

}  // namespace marivel_3
