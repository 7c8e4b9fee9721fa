#include "forms.h"

#include "program.h"
#include "test_program.h"

using namespace platform;

Form3::Form3(TestProgram &test) : Window(test.program(), test.definition().windowLayouts.form3), test_(test)
{
    onClick(QStringLiteral("Command1"), [this] { command1Click(); });
    onClick(QStringLiteral("Command2"), [this] { command2Click(); });
    onTimer(QStringLiteral("Timer1"), [this] { timer1Timer(); });
}

void Form3::activate()
{
    if (test_.definition().resultsEffect != ResultsEffect::TripleBeep)
        return;
    program().beep();
    if (!waitSeconds(0.5))
        return;
    program().beep();
    if (!waitSeconds(0.5))
        return;
    program().beep();
}

void Form3::timer1Timer()
{
    const int colour = colourDraw(program().random().next(), 15);
    control(QStringLiteral("Label11")).setBackColour(Colour::palette(colour));
}

void Form3::command1Click()
{
    hide();
    if (program().showMessage(test_.definition().aboutMessage))
        show();
}

void Form3::command2Click()
{
    hide();
    unload();
    program().end();
}

void Form3::queryUnload(CloseReason reason)
{
    // The window has no close box; should the desktop close it all the same,
    // the run ends as "Выход" ends it, rather than going on with no window.
    if (reason != ClosedByProgram)
        program().end();
}
