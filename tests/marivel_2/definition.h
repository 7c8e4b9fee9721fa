#pragma once

#include "test_definition.h"

namespace marivel_2 {

// World-history test 2: the Reformation, the religious wars and the revolt of the Netherlands.
const TestDefinition &definition();

}  // namespace marivel_2
