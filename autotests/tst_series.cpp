// The world-history series' own behaviour, on world-history test 1.

#include "all_definitions.h"
#include "marivel_1/definition.h"
#include "series.h"
#include "simulated_run.h"

#include <QTest>

#include <numeric>

#include <map>
#include <set>

using namespace platform;

namespace {

const TestDefinition &test1()
{
    return marivel_1::definition();
}

// World-history test 1 with the triple beep instead of the flashing frame, as
// the later tests of the series have it.
const TestDefinition &tripleBeepTest()
{
    static const TestDefinition d = [] {
        series::WorldHistoryTest t{.programTitle = test1().programTitle,
                                   .topicText = test1().topicText,
                                   .titlePictureTooltip = test1().titlePictureTooltip,
                                   .resultsPictureTooltip = test1().resultsPictureTooltip,
                                   .questionBank = test1().questionBank,
                                   .firstBand = test1().firstBand,
                                   .furtherBands = test1().furtherBands,
                                   .resultsEffect = ResultsEffect::TripleBeep};
        return series::definition(t);
    }();
    return d;
}

int paletteIndex(const Colour &c)
{
    for (int n = 0; n < 16; ++n)
        if (Colour::palette(n) == c)
            return n;
    return -1;
}

}  // namespace

class SeriesTest : public QObject {
    Q_OBJECT

private slots:
    void praiseColoursAndBoxes()
    {
        std::map<int, int> colours;
        int rightAnswers = 0;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            SimulatedRun run(test1(), 10 * 3600, seed);
            run.start();
            run.desktop.at(1, [&] { run.signIn(); });
            for (int k = 0; k < 15; ++k) {
                run.desktop.answerNextBox({.holdSeconds = 1, .whileOpen = [&] {
                                               Control &praise = run.test.form2().control("Label33");
                                               if (praise.isVisible())
                                                   ++colours[paletteIndex(praise.foreColour())];
                                           }, .whileOpenAfter = 0.5});
                run.desktop.at(2 + 2 * k, [&] { rightAnswers += run.answer(1); });
            }
            run.desktop.runUntil(40);
            for (const auto &box : run.desktop.shownBoxes()) {
                if (box.settings.text == "Правильно!") {
                    QCOMPARE(box.titleBar, QString("marivel_1"));
                    QVERIFY(!box.settings.questionIcon);
                }
            }
        }
        QCOMPARE(std::accumulate(colours.begin(), colours.end(), 0, [](int s, auto &p) { return s + p.second; }),
                 rightAnswers);
        QVERIFY(colours.rbegin()->first <= 10 && colours.begin()->first >= 0);
        QVERIFY(!colours.count(-1));  // the design green never shows
        const double middle = rightAnswers / 10.0;
        for (int n = 1; n <= 9; ++n)
            QVERIFY2(std::abs(colours[n] - middle) < middle * 0.4, qPrintable(QString("colour %1: %2").arg(n).arg(colours[n])));
        for (int n : {0, 10})
            QVERIFY2(std::abs(colours[n] - middle / 2) < middle * 0.3, qPrintable(QString("colour %1: %2").arg(n).arg(colours[n])));
    }

    void aWrongAnswerShowsNoLabelAndTheEdgeBoxes()
    {
        SimulatedRun run(test1());
        run.start();
        bool labelShown = true;
        Colour praiseBefore, praiseAfter;
        run.desktop.at(1, [&] {
            run.click(run.test.form1(), "Command2");
            run.click(run.test.form4(), "Command1");  // every field empty
            run.signIn();
        });
        run.desktop.at(2, [&] { run.click(run.test.form2(), "Command2"); });  // nothing chosen
        run.desktop.at(3, [&] {
            run.answer(1);
            praiseBefore = run.test.form2().control("Label33").foreColour();
        });
        run.desktop.answerNextBox({});
        run.desktop.answerNextBox({});
        run.desktop.answerNextBox({});
        run.desktop.answerNextBox({.holdSeconds = 1, .whileOpen = [&] {
                                       labelShown = run.test.form2().control("Label33").isVisible();
                                   }, .whileOpenAfter = 0.5});
        run.desktop.at(4, [&] {
            run.answer(3);
            praiseAfter = run.test.form2().control("Label33").foreColour();
        });
        run.desktop.at(10, [&] { run.test.form2().closeFromOutside(); });
        run.desktop.runUntil(20);
        QVERIFY(!labelShown);
        QVERIFY(praiseAfter == praiseBefore);  // the praise colour stays until the next right answer
        std::vector<std::tuple<QString, QString, bool>> seen;
        for (const auto &box : run.desktop.shownBoxes())
            seen.emplace_back(box.settings.text, box.titleBar, box.settings.questionIcon);
        const std::vector<std::tuple<QString, QString, bool>> expected{
            {"Необходимо заполнить все поля: Фамилия, Имя, Класс", "Ошибка!", true},
            {"Вы не выбрали вариант ответа!", "Ошибка!", true},
            {"Правильно!", "marivel_1", false},
            {"Ошибка!", "Увы!", true},
            {"Вы не закончили тест!", "Ошибка!", true},
        };
        QCOMPARE(seen, expected);
        QVERIFY(run.test.form2().layout().controls.end()
                == std::find_if(run.test.form2().layout().controls.begin(), run.test.form2().layout().controls.end(),
                                [](const ControlSpec &c) { return c.name == "Label29"; }));
    }

    void theCaptionCountsQuestionsOnly()
    {
        SimulatedRun run(test1());
        run.start();
        run.desktop.at(1, [&] { run.signIn("Сидоров", "Пётр", "7 В"); });
        std::vector<QString> captions;
        for (int k = 0; k < 15; ++k)
            run.desktop.at(2 + k, [&] {
                run.answer(1);
                captions.push_back(run.test.form2().caption());
            });
        run.desktop.runUntil(30);
        QCOMPARE(captions.front(), QString("7 В  Сидоров  Пётр    задание 2     из 15"));
        QCOMPARE(captions[13], QString("7 В  Сидоров  Пётр    задание 15     из 15"));
        QCOMPARE(captions[14], captions[13]);
    }

    void gradesOfTheSeries_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("grade");
        QTest::addRow("12 right") << 12 << "8";
        QTest::addRow("13 right") << 13 << "8";
        QTest::addRow("14 right") << 14 << "9";
    }
    void gradesOfTheSeries()
    {
        QFETCH(int, right);
        QFETCH(QString, grade);
        SimulatedRun run(test1());
        run.start();
        run.desktop.at(1, [&] { run.signIn(); });
        for (int k = 0; k < 15; ++k)
            run.desktop.at(2 + k, [&, k] { run.answer(k < right ? 1 : 2); });
        run.desktop.runUntil(30);
        QCOMPARE(run.test.form3().control("Label9").text(), QString::number(right));
        QCOMPARE(run.test.form3().control("Label10").text(), grade);
    }

    void optionsStandOnTheSeriesSlots()
    {
        std::set<std::vector<int>> orders;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            SimulatedRun run(test1(), 10 * 3600, seed);
            run.start();
            run.signIn();
            Form2 &f = run.test.form2();
            std::vector<int> tops;
            for (int n = 1; n <= 3; ++n) {
                const Control &option = f.control(QString("Option%1").arg(n));
                tops.push_back(option.top());
                QVERIFY(option.top() >= f.control("Text1").top() + f.control("Text1").height());
                QCOMPARE(option.height(), 1100);
            }
            orders.insert(tops);
            std::sort(tops.begin(), tops.end());
            QCOMPARE(tops, (std::vector<int>{3120, 4440, 5760}));
            run.program.end();
        }
        QCOMPARE(orders.size(), std::size_t(3));
    }

    void theCountdownRuns435Seconds()
    {
        SimulatedRun run(test1());
        run.start();
        QString at29, at31;
        double resultsAt = -1;
        std::unique_ptr<ShowWatcher> watcher;
        run.desktop.at(1, [&] {
            run.signIn();
            watcher = std::make_unique<ShowWatcher>(run.test.form3().widget(), [&] { resultsAt = run.desktop.now(); });
        });
        run.desktop.at(1 + 29, [&] { at29 = run.timeInView(); });
        run.desktop.at(1 + 31, [&] { at31 = run.timeInView(); });
        run.desktop.runUntil(600);
        QCOMPARE(at29, QString("07-00"));
        QCOMPARE(at31, QString("06-45"));
        QCOMPARE(resultsAt, 1.0 + 436);
        QCOMPARE(run.test.form3().control("Label8").text(), QString());
        QCOMPARE(run.test.form3().control("Label10").text(), QString("0"));
    }

    void theResultsEffect_data()
    {
        QTest::addColumn<bool>("flashing");
        QTest::addRow("flashing frame") << true;
        QTest::addRow("triple beep") << false;
    }
    void theResultsEffect()
    {
        QFETCH(bool, flashing);
        SimulatedRun run(flashing ? test1() : tripleBeepTest());
        run.start();
        run.desktop.at(1, [&] { run.signIn(); });
        run.desktop.at(2, [&] { run.test.form2().closeFromOutside(); });
        std::vector<int> frameColours;
        for (int k = 0; k < 40; ++k)  // ten seconds, sampled between the timer's ticks
            run.desktop.at(3.1 + 0.25 * k, [&] {
                frameColours.push_back(paletteIndex(run.test.form3().control("Label11").backColour()));
            });
        run.desktop.runUntil(20);
        QVERIFY(run.test.form3().isShown());
        std::set<int> distinct(frameColours.begin(), frameColours.end());
        if (flashing) {
            QVERIFY(run.desktop.beeps().empty());
            int changes = 0;
            for (std::size_t i = 1; i < frameColours.size(); ++i)
                changes += frameColours[i] != frameColours[i - 1];
            QVERIFY2(changes >= 30, qPrintable(QString("%1 changes in 10 s").arg(changes)));
            QVERIFY(!distinct.count(-1));
        } else {
            QCOMPARE(run.desktop.beeps().size(), std::size_t(3));
            QCOMPARE(distinct, std::set<int>{-1});  // the system button face throughout
            QVERIFY(run.test.form3().control("Label11").backColour() == Colour::system(Colour::System::ButtonFace));
        }
    }

    void everyWorldHistoryTestRunsAsTheSeries_data()
    {
        QTest::addColumn<QString>("name");
        for (const NamedDefinition &d : allDefinitions())
            if (d.name.startsWith("marivel_"))
                QTest::addRow("%s", qPrintable(d.name)) << d.name;
    }
    void everyWorldHistoryTestRunsAsTheSeries()
    {
        QFETCH(QString, name);
        const TestDefinition &d = definitionNamed(name);
        const int number = name.mid(QString("marivel_").size()).toInt();
        QCOMPARE(d.resultsEffect, number <= 7 ? ResultsEffect::FlashingFrame : ResultsEffect::TripleBeep);
        QCOMPARE(d.programTitle, name);
        SimulatedRun run(d);
        run.start();
        double resultsAt = -1;
        std::vector<int> tops;
        std::set<int> frameColours;
        std::unique_ptr<ShowWatcher> watcher;
        run.desktop.at(1, [&] {
            run.signIn();
            watcher = std::make_unique<ShowWatcher>(run.test.form3().widget(), [&] { resultsAt = run.desktop.now(); });
            for (int n = 1; n <= 3; ++n)
                tops.push_back(run.test.form2().control(QString("Option%1").arg(n)).top());
        });
        for (int k = 0; k < 8; ++k)
            run.desktop.at(440.1 + 0.25 * k, [&] {
                frameColours.insert(paletteIndex(run.test.form3().control("Label11").backColour()));
            });
        run.desktop.runUntil(450);
        QCOMPARE(run.test.form1().caption(), QString("   Всемирная история Нового времени XVI - XVIII вв."));
        QCOMPARE(run.test.form1().control("Label2").text(), QString("15 заданий - 7 минут"));
        QCOMPARE(resultsAt, 1.0 + 436);
        std::sort(tops.begin(), tops.end());
        QCOMPARE(tops, (std::vector<int>{3120, 4440, 5760}));
        if (d.resultsEffect == ResultsEffect::TripleBeep) {
            QCOMPARE(run.desktop.beeps(), (std::vector<double>{437, 437.5, 438}));
            QCOMPARE(frameColours, std::set<int>{-1});
        } else {
            QVERIFY(run.desktop.beeps().empty());
            QVERIFY(frameColours.size() >= 3 && !frameColours.count(-1));
        }
        run.program.end();
    }

    void theSeriesLayouts()
    {
        const WindowLayouts &l = test1().windowLayouts;
        QCOMPARE(l.form2.controls.size(), std::size_t(38));
        QCOMPARE(std::count_if(l.form2.controls.begin(), l.form2.controls.end(),
                               [](const ControlSpec &c) { return c.kind == ControlKind::Label; }),
                 29);
        std::vector<QString> order;
        for (const ControlSpec &c : l.form3.controls)
            order.push_back(c.name);
        QCOMPARE(order, (std::vector<QString>{"Command1", "Command2", "Picture1", "Timer1", "Label11", "Label5", "Label4",
                                              "Label3", "Label2", "Label1", "Label6", "Label7", "Label8", "Label9",
                                              "Label10"}));
        QVERIFY(l.form4.background == Colour::system(Colour::System::ButtonFace));
        QCOMPARE(l.form1.width, 9720);
        QCOMPARE(l.form1.caption, QString("   Всемирная история Нового времени XVI - XVIII вв."));

        SimulatedRun run(test1());
        run.start();
        run.signIn();
        QCOMPARE(run.test.form1().isLoaded(), false);
        Form3 &results = run.test.form3();
        results.show();
        QCOMPARE(results.widget()->focusWidget(), results.control("Picture1").widget());
        QCOMPARE(results.control("Picture1").widget()->nextInFocusChain()->objectName(), QString("Command2"));
        QCOMPARE(results.control("Picture1").width(), 237 * 15);
        run.program.end();
    }
};

QTEST_MAIN(SeriesTest)
#include "tst_series.moc"
