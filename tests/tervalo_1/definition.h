#pragma once

#include "test_definition.h"

namespace tervalo_1 {

// Test 1 of the course on the history of Belarus, second half of the 16th to
// the end of the 18th century.
const TestDefinition &definition();

}  // namespace tervalo_1
