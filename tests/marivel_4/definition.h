#pragma once

#include "test_definition.h"

namespace marivel_4 {

// World-history test 4: European conflicts and wars and the English bourgeois revolution.
const TestDefinition &definition();

}  // namespace marivel_4
