// The countdown, leaving the test early, and the results window.

#include "tervalo_1/definition.h"
#include "simulated_run.h"

#include <QTest>

#include <map>
#include <set>

using namespace platform;

namespace {

const TestDefinition &belarus()
{
    return tervalo_1::definition();
}

constexpr double kShown = 1;  // the test window comes up at this time in every run below

// A run signed in at kShown, which counts how often the results window comes up.
struct TimedRun {
    explicit TimedRun(const TestDefinition &d = belarus(), double startOfDay = 10 * 3600) : run(d, startOfDay)
    {
        run.start();
        run.desktop.at(kShown, [this] {
            run.signIn();
            watcher = std::make_unique<ShowWatcher>(run.test.form3().widget(), [this] {
                resultsShownAt.push_back(run.desktop.now());
            });
        });
    }
    void at(double sinceShown, std::function<void()> action) { run.desktop.at(kShown + sinceShown, std::move(action)); }
    std::vector<double> beepsSinceShown() const
    {
        std::vector<double> b;
        for (double t : run.desktop.beeps())
            b.push_back(t - kShown);
        return b;
    }
    SimulatedRun run;
    std::unique_ptr<ShowWatcher> watcher;
    std::vector<double> resultsShownAt;
};

}  // namespace

class CountdownResultsTest : public QObject {
    Q_OBJECT

private slots:
    void timeline_data()
    {
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("inView");
        QTest::addRow("0 s") << 0.0 << "07-00";
        QTest::addRow("29 s") << 29.0 << "07-00";
        QTest::addRow("44 s") << 44.0 << "07-00";
        QTest::addRow("46 s") << 46.0 << "06-45";
        QTest::addRow("404 s") << 404.0 << "01-00";
        QTest::addRow("406 s") << 406.0 << "00-45";
        QTest::addRow("434 s") << 434.0 << "00-30";
        QTest::addRow("436 s") << 436.0 << "00-15";
        QTest::addRow("449 s") << 449.0 << "00-15";
        QTest::addRow("450.5 s") << 450.5 << "Время вышло!";
    }
    void timeline()
    {
        QFETCH(double, at);
        QFETCH(QString, inView);
        TimedRun t;
        QString seen;
        t.at(at, [&] { seen = t.run.timeInView(); });
        t.run.desktop.runUntil(500);
        QCOMPARE(seen, inView);
        QCOMPARE(t.resultsShownAt, std::vector<double>{kShown + 451});
        Form3 &results = t.run.test.form3();
        QCOMPARE(results.control("Label8").text(), QString());
        QCOMPARE(results.control("Label9").text(), QString());
        QCOMPARE(results.control("Label10").text(), QString("0"));
        QCOMPARE(results.control("Label6").text(), QString("15"));
        QVERIFY(!t.run.test.form2().isLoaded());
    }

    void aBoxHeldOpenForAMinuteDelaysEveryLaterStep()
    {
        TimedRun t;
        t.run.desktop.answerNextBox({.holdSeconds = 60, .whileOpen = {}, .whileOpenAfter = 0});
        QString before, after;
        t.at(5, [&] { t.run.answer(1); });
        // The first step ended at 65, when the box closed: "06-45" comes 30 s later.
        t.at(94.5, [&] { before = t.run.timeInView(); });
        t.at(95.5, [&] { after = t.run.timeInView(); });
        t.run.desktop.runUntil(600);
        QCOMPARE(before, QString("07-00"));
        QCOMPARE(after, QString("06-45"));
        QCOMPARE(t.resultsShownAt, std::vector<double>{kShown + 451 + 50});
        QCOMPARE(t.run.test.form3().control("Label8").text(), QString("1"));
    }

    void anAnswerInTheFinalSecondCounts_data()
    {
        QTest::addColumn<int>("earlierAnswers");
        QTest::addRow("first answer") << 0;
        QTest::addRow("fifteenth answer") << 14;
    }
    void anAnswerInTheFinalSecondCounts()
    {
        QFETCH(int, earlierAnswers);
        TimedRun t;
        for (int k = 0; k < earlierAnswers; ++k)
            t.at(2 + k, [&] { t.run.answer(1); });
        t.at(450.5, [&] { t.run.answer(1); });
        t.run.desktop.runUntil(500);
        QCOMPARE(t.run.test.form3().control("Label8").text(), QString::number(earlierAnswers + 1));
        const double end = earlierAnswers == 14 ? 450.5 : 451;
        QCOMPARE(t.resultsShownAt, std::vector<double>{kShown + end});
        QCOMPARE(t.beepsSinceShown(), (std::vector<double>{end, end + 0.5, end + 1}));
    }

    void anEarlyEndShowsTheResultsOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<double>("at");
        QTest::addRow("15th answer in a step") << "answers" << 100.0;
        QTest::addRow("closed in the first step") << "close" << 3.0;
        QTest::addRow("closed in a later step") << "close" << 200.0;
        QTest::addRow("closed in the final second") << "close" << 450.5;
        QTest::addRow("closed by the system") << "system" << 30.0;
    }
    void anEarlyEndShowsTheResultsOnce()
    {
        QFETCH(QString, how);
        QFETCH(double, at);
        TimedRun t;
        t.at(1, [&] { t.run.answer(1); });
        t.at(1.5, [&] { t.run.answer(2); });
        if (how == "answers") {
            for (int k = 0; k < 13; ++k)
                t.at(at - 13 + k, [&] { t.run.answer(1); });
        } else {
            t.run.desktop.answerNextBox({});
            t.run.desktop.answerNextBox({});
            t.run.desktop.answerNextBox({.holdSeconds = 7, .whileOpen = {}, .whileOpenAfter = 0});
            t.at(at, [&] {
                if (how == "close")
                    t.run.test.form2().closeFromOutside(ClosedFromControlMenu);
                else
                    t.run.test.form2().widget()->close();
            });
        }
        t.run.desktop.runUntil(600);
        const double end = how == "answers" ? at - 1 : at + 7;
        QCOMPARE(t.resultsShownAt, std::vector<double>{kShown + end});
        QCOMPARE(t.beepsSinceShown(), (std::vector<double>{end, end + 0.5, end + 1}));
        QVERIFY(!t.run.test.form2().isLoaded());
        QVERIFY(t.run.test.form3().isShown());
        const auto &boxes = t.run.desktop.shownBoxes();
        if (how == "answers") {
            QCOMPARE(t.run.test.form3().control("Label8").text(), QString("15"));
            QCOMPARE(t.run.test.form3().control("Label9").text(), QString("14"));
            QCOMPARE(t.run.test.form3().control("Label10").text(), QString("9"));
        } else {
            QCOMPARE(boxes.back().settings.text, QString("Вы не закончили тест!"));
            QCOMPARE(boxes.back().titleBar, QString(""));
            QVERIFY(boxes.back().settings.questionIcon);
            QCOMPARE(boxes.back().closedAt, kShown + end);
            QCOMPARE(t.run.test.form3().control("Label8").text(), QString("2"));
            QCOMPARE(t.run.test.form3().control("Label9").text(), QString("1"));
            QCOMPARE(t.run.test.form3().control("Label10").text(), QString("1"));
        }
        QVERIFY(t.run.loadedWindows() == 2);  // the results and the hidden sign-in window
    }

    void theLastTimeLabelsFlashWhileInView()
    {
        TimedRun t;
        std::map<QString, std::set<QRgb>> colours;
        for (double s = 390.25; s < 450; s += 0.5)
            t.at(s, [&] {
                const QString inView = t.run.timeInView();
                for (const char *name : {"Label3", "Label2", "Label1", "Label4"}) {
                    Control &label = t.run.test.form2().control(name);
                    if (label.text() == inView)
                        colours[inView].insert(label.foreColour().toQColor().rgb());
                }
            });
        t.run.desktop.runUntil(500);
        QCOMPARE(colours["01-00"], std::set<QRgb>{qRgb(255, 0, 0)});
        QCOMPARE(colours["00-15"], std::set<QRgb>{qRgb(255, 0, 0)});
        QVERIFY2(colours["00-45"].size() >= 6, "00-45 does not flash");
        QVERIFY2(colours["00-30"].size() >= 6, "00-30 does not flash");
    }

    void aCountdownAcrossMidnightEndsOnTime()
    {
        TimedRun t(belarus(), 23 * 3600 + 59 * 60);
        t.run.desktop.runUntil(600);
        QCOMPARE(t.resultsShownAt, std::vector<double>{kShown + 451});
    }

    void aboutDuringTheBeepsAndAfter()
    {
        TimedRun t;
        for (int k = 0; k < 15; ++k)
            t.at(2 + k, [&] { t.run.answer(1); });
        // The results come up at 16; "О тесте" at 16.2, its box held for 3 s.
        bool hiddenWhileOpen = false;
        t.run.desktop.answerNextBox({.holdSeconds = 0, .whileOpen = {}, .whileOpenAfter = 0});
        for (int k = 1; k < 15; ++k)
            t.run.desktop.answerNextBox({});
        t.run.desktop.answerNextBox({.holdSeconds = 3,
                                     .whileOpen = [&] { hiddenWhileOpen = !t.run.test.form3().isShown(); },
                                     .whileOpenAfter = 1});
        t.at(16.2, [&] { QVERIFY(t.run.click(t.run.test.form3(), "Command1")); });
        t.run.desktop.runUntil(600);
        QCOMPARE(t.beepsSinceShown(), (std::vector<double>{16, 19.2, 19.7, 20.2, 20.2, 20.7}));
        const auto &about = t.run.desktop.shownBoxes().back();
        QCOMPARE(about.settings.text, QString("Тест и программа теста созданы в Ордвела\r\n2015"));
        QCOMPARE(about.titleBar, QString(""));
        QVERIFY(about.settings.questionIcon);
        QCOMPARE(about.openedAt, kShown + 16.2);
        QVERIFY(hiddenWhileOpen);
        QVERIFY(t.run.test.form3().isShown());
        QVERIFY(!t.run.program.hasEnded());
    }

    void exitEndsTheProgramAtOnce()
    {
        TimedRun t;
        t.at(20, [&] { t.run.test.form2().closeFromOutside(); });
        t.at(20.3, [&] { QVERIFY(t.run.click(t.run.test.form3(), "Command2")); });
        t.run.desktop.runUntil(600);
        QCOMPARE(t.beepsSinceShown(), std::vector<double>{20});
        QVERIFY(t.run.program.hasEnded());
        QVERIFY(t.run.desktop.quitRequested());
        QCOMPARE(t.run.loadedWindows(), 0);
    }

    void theProgramEndsWhileTheUnfinishedBoxIsOpen()
    {
        TimedRun t;
        t.at(2, [&] { t.run.answer(1); });
        t.run.desktop.answerNextBox({});
        t.run.desktop.answerNextBox({.holdSeconds = 5,
                                     .whileOpen = [&] { t.run.test.form3().closeFromOutside(); },
                                     .whileOpenAfter = 1});
        t.at(10, [&] { t.run.test.form2().closeFromOutside(); });
        t.run.desktop.runUntil(600);
        QVERIFY(t.run.program.hasEnded());
        QCOMPARE(t.run.loadedWindows(), 0);
        QVERIFY(t.resultsShownAt.empty());
        QVERIFY(t.run.desktop.beeps().empty());
    }

    void closingTheResultsWindowFromOutsideEndsTheProgram()
    {
        TimedRun t;
        t.at(20, [&] { t.run.test.form2().closeFromOutside(); });
        t.at(30, [&] { t.run.test.form3().widget()->close(); });
        t.run.desktop.runUntil(600);
        QVERIFY(t.run.program.hasEnded());
        QCOMPARE(t.run.loadedWindows(), 0);
        QCOMPARE(t.run.desktop.beeps().size(), std::size_t(3));
    }
};

QTEST_MAIN(CountdownResultsTest)
#include "tst_countdown_results.moc"
