#include "marivel_2/definition.h"
#include "test_program.h"

int main(int argc, char **argv)
{
    return runTestProgram(argc, argv, marivel_2::definition());
}
