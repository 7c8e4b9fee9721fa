#pragma once

#include "test_definition.h"

namespace marivel_6 {

// World-history test 6: the beginning of the French Revolution, the fall of the monarchy and
// the Jacobin dictatorship.
const TestDefinition &definition();

}  // namespace marivel_6
