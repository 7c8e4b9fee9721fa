#include "marivel_5/definition.h"
#include "test_program.h"

int main(int argc, char **argv)
{
    return runTestProgram(argc, argv, marivel_5::definition());
}
