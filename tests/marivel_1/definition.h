#pragma once

#include "test_definition.h"

namespace marivel_1 {

// World-history test 1: the great discoveries and the Renaissance.
const TestDefinition &definition();

}  // namespace marivel_1
