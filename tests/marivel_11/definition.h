#pragma once

#include "test_definition.h"

namespace marivel_11 {

// World-history test 11: India, the Muslim world and Africa.
const TestDefinition &definition();

}  // namespace marivel_11
