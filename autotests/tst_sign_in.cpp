// The title window, the sign-in and the first question of the Belarus-history test.

#include "tervalo_1/definition.h"
#include "grading.h"
#include "simulated_run.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <numeric>
#include <set>

using namespace platform;

namespace {

const TestDefinition &belarus()
{
    return tervalo_1::definition();
}

}  // namespace

class SignInTest : public QObject {
    Q_OBJECT

private slots:
    void signIn_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("surname empty") << "" << "Иван" << "8 Б" << false;
        QTest::addRow("first name empty") << "Иванов" << "" << "8 Б" << false;
        QTest::addRow("class empty") << "Иванов" << "Иван" << "" << false;
        QTest::addRow("all empty") << "" << "" << "" << false;
        QTest::addRow("blanks only") << " " << "   " << "  " << true;
        QTest::addRow("leading and trailing blanks") << "  Иванов " << " Иван" << "8 Б  " << true;
        QTest::addRow("10000-character surname") << QString(10000, QChar(u'Щ')) << "Иван" << "8" << true;
        QTest::addRow("emoji and Latin") << "Smith 😀" << "Анна-Мария" << "8 «А»" << true;
    }
    void signIn()
    {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(QString, className);
        QFETCH(bool, accepted);

        SimulatedRun run(belarus());
        run.start();
        struct {
            bool form2Created = false, form3Created = false, form4Shown = false;
            QString label7, caption, hidden, text1;
        } seen;
        run.desktop.at(1, [&] { run.signIn(surname, firstName, className); });
        run.desktop.at(2, [&] {
            seen.form2Created = run.test.hasForm2();
            seen.form3Created = run.test.hasForm3();
            seen.form4Shown = run.test.form4().isShown();
            seen.text1 = run.test.form4().control("Text1").text();
            if (seen.form2Created) {
                seen.label7 = run.test.form3().control("Label7").text();
                seen.caption = run.test.form2().caption();
                seen.hidden = run.test.form2().control("Text2").text();
            }
        });
        run.desktop.runUntil(3);

        if (!accepted) {
            QCOMPARE(run.desktop.shownBoxes().size(), std::size_t(1));
            const auto &box = run.desktop.shownBoxes().front();
            QCOMPARE(box.settings.text, QString("Необходимо заполнить все поля: Фамилия, Имя, Класс"));
            QCOMPARE(box.titleBar, QString(""));
            QVERIFY(box.settings.questionIcon);
            QVERIFY(!seen.form2Created);
            QVERIFY(!seen.form3Created);
            QVERIFY(seen.form4Shown);
            QCOMPARE(seen.text1, surname);
            return;
        }
        QVERIFY(run.desktop.shownBoxes().empty());
        QVERIFY(seen.form2Created && seen.form3Created);
        QVERIFY(!seen.form4Shown);
        const QString expected = className + "  " + surname + "  " + firstName;
        QCOMPARE(seen.label7, expected);
        QCOMPARE(seen.caption, expected);
        QCOMPARE(seen.hidden, expected);
    }

    void anyTypedTextIsTakenAsItStands_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<bool>("pasted");
        QTest::addRow("100000 characters") << QString(100000, QChar(u'Ю')) << false;
        QTest::addRow("control characters") << QString("a\x01b\tc\x7f") << false;
        QTest::addRow("pasted with line breaks") << QString("Иванов\r\nПетров\nСидоров") << true;
        QTest::addRow("right to left") << QString("שלום مرحبا") << false;
        QTest::addRow("outside Windows-1251") << QString("Ωμέγα 漢字 😀 Ąą") << true;
        QTest::addRow("blanks only") << QString("     ") << false;
        QTest::addRow("markup and placeholders") << QString("<b>[*]</b> &amp; %1") << false;
    }
    void anyTypedTextIsTakenAsItStands()
    {
        QFETCH(QString, surname);
        QFETCH(bool, pasted);
        SimulatedRun run(belarus());
        run.start();
        run.click(run.test.form1(), "Command2");
        Form4 &signIn = run.test.form4();
        if (pasted) {
            QGuiApplication::clipboard()->setText(surname);
            static_cast<QLineEdit *>(signIn.control("Text1").widget())->paste();
        } else {
            run.type(signIn, "Text1", surname);
        }
        run.type(signIn, "Text2", "Иван");
        run.type(signIn, "Text3", "8");
        QCOMPARE(signIn.control("Text1").text(), surname);
        run.click(signIn, "Command1");
        QVERIFY(run.test.hasForm2());
        const QString name = "8  " + surname + "  Иван";
        QCOMPARE(run.test.form3().control("Label7").text(), name);
        QCOMPARE(run.test.form2().caption(), name);
        QCOMPARE(run.test.form2().control("Text2").text(), name);
        // The name wraps inside its label; nothing around it moves or grows.
        run.test.form3().show();
        QCOMPARE(run.test.form3().control("Label7").widget()->geometry(), QRect(152, 8, 445, 32));
        QCOMPARE(run.test.form3().widget()->size(), QSize(623, 346));
        QCOMPARE(run.test.form2().widget()->size(), QSize(727, 478));
        run.program.end();
    }

    void titleWindowIsGoneBeforeTheSignInWindowShows()
    {
        SimulatedRun run(belarus());
        run.start();
        bool titleLoadedAtShow = true;
        bool titleEverClosedByHand = false;
        run.desktop.at(1, [&] {
            run.test.form4().load();
            ShowWatcher probe(run.test.form4().widget(), [&] { titleLoadedAtShow = run.test.form1().isLoaded(); });
            run.click(run.test.form1(), "Command2");
            titleEverClosedByHand = run.program.hasEnded();
        });
        run.desktop.runUntil(2);
        QVERIFY(!titleLoadedAtShow);
        QVERIFY(!titleEverClosedByHand);
        QVERIFY(run.test.form4().isShown());
        QVERIFY(!run.program.hasEnded());
    }

    void closingTheTitleOrSignInWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("atSignIn");
        QTest::addRow("title window") << false;
        QTest::addRow("sign-in window") << true;
    }
    void closingTheTitleOrSignInWindowEndsTheProgram()
    {
        QFETCH(bool, atSignIn);
        SimulatedRun run(belarus());
        run.start();
        run.desktop.at(1, [&] {
            if (atSignIn)
                run.click(run.test.form1(), "Command2");
        });
        run.desktop.at(2, [&] {
            Window &w = atSignIn ? static_cast<Window &>(run.test.form4()) : run.test.form1();
            w.widget()->close();
        });
        run.desktop.runUntil(10);
        QVERIFY(run.program.hasEnded());
        QVERIFY(run.desktop.quitRequested());
        QVERIFY(run.desktop.shownBoxes().empty());
        QVERIFY(!run.test.hasForm2());
        QCOMPARE(run.loadedWindows(), 0);
    }

    void theFirstQuestionIsInPlaceWhenTheTestWindowComesIntoView()
    {
        SimulatedRun run(belarus());
        run.start();
        QString questionAtShow, answerAtShow, tooltipAtShow;
        run.desktop.at(1, [&] {
            run.click(run.test.form1(), "Command2");
            run.type(run.test.form4(), "Text1", "Петрова");
            run.type(run.test.form4(), "Text2", "Анна");
            run.type(run.test.form4(), "Text3", "8 А");
            // Watching the test window means creating it first, as the sign-in would.
            ShowWatcher probe(run.test.form2().widget(), [&] {
                questionAtShow = run.test.form2().control("Text1").text();
                answerAtShow = run.test.form2().control("Option1").text();
                tooltipAtShow = run.test.form2().control(QString("Option%1").arg(run.optionInSlot(0))).tooltip();
            });
            run.click(run.test.form4(), "Command1");
        });
        run.desktop.runUntil(2);
        const int row = run.test.form2().attempt().currentIndex;
        QVERIFY(row >= 0 && row < 8);
        QCOMPARE(questionAtShow, QString::fromUtf8(belarus().questionBank[std::size_t(row)].question.data(),
                                                   qsizetype(belarus().questionBank[std::size_t(row)].question.size())));
        QVERIFY(!answerAtShow.isEmpty());
        QCOMPARE(tooltipAtShow, QString("1-й ответ"));
    }

    void firstQuestionsAndOptionOrdersOverManyAttempts()
    {
        std::set<int> rows;
        std::map<std::vector<int>, int> orders;
        std::vector<int> rightInSlot(3);
        const int attempts = 600;
        for (int i = 0; i < attempts; ++i) {
            SimulatedRun run(belarus(), 10 * 3600, quint64(i) * 7919 + 1);
            run.start();
            run.signIn();
            Form2 &form2 = run.test.form2();
            rows.insert(form2.attempt().currentIndex);
            std::vector<int> order{run.optionInSlot(0), run.optionInSlot(1), run.optionInSlot(2)};
            ++orders[order];
            for (int slot = 0; slot < 3; ++slot) {
                const QString expected = QString("%1-й ответ").arg(slot + 1);
                QCOMPARE(form2.control(QString("Option%1").arg(order[std::size_t(slot)])).tooltip(), expected);
                if (order[std::size_t(slot)] == 1)
                    ++rightInSlot[std::size_t(slot)];
            }
            // Tab visits the options top to bottom, whichever holds the right answer.
            std::vector<QString> tabbed;
            for (QWidget *w = form2.control("Text1").widget()->nextInFocusChain(); w != form2.control("Text1").widget();
                 w = w->nextInFocusChain())
                if (w->objectName().startsWith("Option"))
                    tabbed.push_back(w->objectName());
            QCOMPARE(tabbed, (std::vector<QString>{QString("Option%1").arg(order[0]), QString("Option%1").arg(order[1]),
                                                   QString("Option%1").arg(order[2])}));
            run.program.end();
        }
        QCOMPARE(rows, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        const std::map<std::vector<int>, int> allowed{{{1, 2, 3}, 0}, {{2, 1, 3}, 0}, {{3, 2, 1}, 0}};
        QCOMPARE(orders.size(), std::size_t(3));
        for (const auto &[order, count] : orders)
            QVERIFY2(allowed.count(order), "an option order outside the three");
        for (int slot = 0; slot < 3; ++slot)
            QVERIFY2(std::abs(rightInSlot[std::size_t(slot)] - attempts / 3) < attempts / 10,
                     qPrintable(QString("slot %1: %2").arg(slot).arg(rightInSlot[std::size_t(slot)])));
    }

    void titleFrameColoursOverManyTicks()
    {
        SimulatedRun run(belarus(), 10 * 3600, 99);
        run.start();
        std::vector<int> counts(16);
        const int ticks = 6000;
        for (int k = 1; k <= ticks; ++k)
            run.desktop.at(k * 0.25 + 0.01, [&] {
                const QColor c = run.test.form1().control("Label4").backColour().toQColor();
                for (int n = 0; n < 16; ++n)
                    if (Colour::palette(n).toQColor() == c)
                        ++counts[std::size_t(n)];
            });
        run.desktop.runUntil(ticks * 0.25 + 0.1);
        QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0), ticks);
        for (int n = 0; n <= 15; ++n) {
            const double expected = (n == 0 || n == 15) ? ticks / 30.0 : ticks / 15.0;
            QVERIFY2(std::abs(counts[std::size_t(n)] - expected) < expected * 0.35,
                     qPrintable(QString("colour %1: %2").arg(n).arg(counts[std::size_t(n)])));
        }
    }
};

QTEST_MAIN(SignInTest)
#include "tst_sign_in.moc"
