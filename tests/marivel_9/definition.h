#pragma once

#include "test_definition.h"

namespace marivel_9 {

// World-history test 9: Russia under Peter the Great and Catherine II; Russian culture.
const TestDefinition &definition();

}  // namespace marivel_9
