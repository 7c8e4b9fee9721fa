#pragma once

#include "test_definition.h"

#include <vector>

// Every test definition built into this tree, the Belarus-history test first.
struct NamedDefinition {
    QString name;
    const TestDefinition &definition;
};
const std::vector<NamedDefinition> &allDefinitions();
bool hasDefinition(const QString &name);
const TestDefinition &definitionNamed(const QString &name);
