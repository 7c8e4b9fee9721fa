#pragma once

#include "test_definition.h"

namespace marivel_8 {

// World-history test 8: Russia in the 16th century, the Time of Troubles and the first Romanovs.
const TestDefinition &definition();

}  // namespace marivel_8
