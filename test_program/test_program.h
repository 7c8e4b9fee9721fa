#pragma once

#include "test_definition.h"

#include <memory>

namespace platform {
class Program;
}
class Form1;
class Form2;
class Form3;
class Form4;

// One run of a test program: its definition and its four windows, each one
// object for the whole run, created the first time it is used.
class TestProgram {
public:
    TestProgram(platform::Program &program, const TestDefinition &definition);
    ~TestProgram();

    // Opens the title window.
    void start();

    Form1 &form1();  // title
    Form2 &form2();  // test; its creation draws the first question
    Form3 &form3();  // results
    Form4 &form4();  // sign-in
    bool hasForm2() const { return form2_ != nullptr; }
    bool hasForm3() const { return form3_ != nullptr; }
    bool hasForm4() const { return form4_ != nullptr; }

    const TestDefinition &definition() const { return definition_; }
    platform::Program &program() const { return program_; }

private:
    platform::Program &program_;
    const TestDefinition &definition_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Form4> form4_;
};

// Runs one test program on the desktop until it ends; its whole main().
int runTestProgram(int argc, char **argv, const TestDefinition &definition);
