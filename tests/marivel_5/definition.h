#pragma once

#include "test_definition.h"

namespace marivel_5 {

// World-history test 5: the Enlightenment and the literature and art of the 17th-18th centuries.
const TestDefinition &definition();

}  // namespace marivel_5
