#include "forms.h"

#include "program.h"
#include "test_program.h"

using namespace platform;

Form1::Form1(TestProgram &test) : Window(test.program(), test.definition().windowLayouts.form1), test_(test)
{
    onClick(QStringLiteral("Command2"), [this] { command2Click(); });
    onTimer(QStringLiteral("Timer1"), [this] { timer1Timer(); });
}

void Form1::timer1Timer()
{
    // Never reseeded: the title window's colours come before the first reseed of a run.
    const int colour = colourDraw(program().random().next(), 15);
    control(QStringLiteral("Label4")).setBackColour(Colour::palette(colour));
}

void Form1::command2Click()
{
    hide();
    unload();
    test_.form4().load();
    test_.form4().show();
}

void Form1::queryUnload(CloseReason reason)
{
    if (reason != ClosedByProgram)
        unload();  // joins the unload under way
}
