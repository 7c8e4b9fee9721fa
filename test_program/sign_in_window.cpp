#include "forms.h"

#include "grading.h"
#include "program.h"
#include "test_program.h"

using namespace platform;

Form4::Form4(TestProgram &test) : Window(test.program(), test.definition().windowLayouts.form4), test_(test)
{
    onClick(QStringLiteral("Command1"), [this] { command1Click(); });
}

void Form4::command1Click()
{
    const QString surname = control(QStringLiteral("Text1")).text();
    const QString firstName = control(QStringLiteral("Text2")).text();
    const QString className = control(QStringLiteral("Text3")).text();
    // Only an exactly empty field is refused: blanks are a pupil's own business.
    if (className.isEmpty() || firstName.isEmpty() || surname.isEmpty()) {
        program().showMessage(test_.definition().emptyFieldsMessage);
        return;
    }
    const QString name = pupilName(surname, firstName, className);
    test_.form3().control(QStringLiteral("Label7")).setText(name);
    test_.form2().setCaption(name);
    test_.form2().control(QStringLiteral("Text2")).setText(name);
    hide();
    test_.form2().show();
}

void Form4::queryUnload(CloseReason reason)
{
    if (reason != ClosedByProgram)
        unload();  // joins the unload under way
}
