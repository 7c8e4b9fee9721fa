#include "test_program.h"

#include "desktop.h"
#include "forms.h"
#include "program.h"

#include <QApplication>

TestProgram::TestProgram(platform::Program &program, const TestDefinition &definition)
    : program_(program), definition_(definition)
{
}

TestProgram::~TestProgram() = default;

void TestProgram::start()
{
    form1().show();
}

Form1 &TestProgram::form1()
{
    if (!form1_)
        form1_ = std::make_unique<Form1>(*this);
    return *form1_;
}

Form2 &TestProgram::form2()
{
    if (!form2_) {
        form2_ = std::make_unique<Form2>(*this);
        form2_->initialize();
    }
    return *form2_;
}

Form3 &TestProgram::form3()
{
    if (!form3_)
        form3_ = std::make_unique<Form3>(*this);
    return *form3_;
}

Form4 &TestProgram::form4()
{
    if (!form4_)
        form4_ = std::make_unique<Form4>(*this);
    return *form4_;
}

int runTestProgram(int argc, char **argv, const TestDefinition &definition)
{
    // The program takes no options: Qt sees the program's name alone.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    platform::prepareApplication(definition.programTitle);
    platform::Desktop desktop;
    platform::Program program(desktop.services(), definition.programTitle);
    TestProgram test(program, definition);
    test.start();
    return app.exec();
}
