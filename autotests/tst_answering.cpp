// Answering, feedback, counts, grades and the progress caption.

#include "tervalo_1/definition.h"
#include "grading.h"
#include "phrases.h"
#include "simulated_run.h"

#include <QTest>

using namespace platform;

namespace {

const TestDefinition &belarus()
{
    return tervalo_1::definition();
}

Count count(int n)
{
    Count c;
    if (n >= 0)
        c.set(n);
    return c;
}

const Colour kGreen = Colour::rgb(50, 150, 5);
const Colour kOrange = Colour::rgb(250, 118, 46);
const Colour kDarkRed = Colour::rgb(128, 0, 0);

std::vector<Colour> optionColours(SimulatedRun &run)
{
    return {run.test.form2().control("Option1").foreColour(), run.test.form2().control("Option2").foreColour(),
            run.test.form2().control("Option3").foreColour()};
}

bool isOneOf(const QString &text, auto phrases)
{
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](std::string_view p) { return text == QString::fromUtf8(p.data(), qsizetype(p.size())); });
}

}  // namespace

class AnsweringTest : public QObject {
    Q_OBJECT

private slots:
    void grade_data()
    {
        QTest::addColumn<int>("answered");  // -1: unset
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("gradeForThirteen");
        QTest::addColumn<int>("grade");
        for (int g13 : {9, 8}) {
            const QByteArray rule = "thirteen gives " + QByteArray::number(g13);
            QTest::addRow("%s: nothing answered", rule.data()) << -1 << -1 << g13 << 1;
            QTest::addRow("%s: one right", rule.data()) << 1 << 1 << g13 << 1;
            QTest::addRow("%s: one wrong", rule.data()) << 1 << -1 << g13 << 1;
            QTest::addRow("%s: two wrong", rule.data()) << 2 << -1 << g13 << 0;
            QTest::addRow("%s: one of two", rule.data()) << 2 << 1 << g13 << 1;
            QTest::addRow("%s: two right", rule.data()) << 2 << 2 << g13 << 2;
            QTest::addRow("%s: 7 of 15", rule.data()) << 15 << 7 << g13 << 5;
            QTest::addRow("%s: 11 of 12", rule.data()) << 12 << 11 << g13 << 7;
            QTest::addRow("%s: 12 of 15", rule.data()) << 15 << 12 << g13 << 8;
            QTest::addRow("%s: 13 of 15", rule.data()) << 15 << 13 << g13 << g13;
            QTest::addRow("%s: 14 of 15", rule.data()) << 15 << 14 << g13 << 9;
            QTest::addRow("%s: 15 of 15", rule.data()) << 15 << 15 << g13 << 10;
        }
        const int byCorrect[16] = {0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9, 10};
        for (int c = 0; c <= 15; ++c)
            QTest::addRow("table: %d of 15", c) << 15 << c << 9 << byCorrect[c];
    }
    void grade()
    {
        QFETCH(int, answered);
        QFETCH(int, correct);
        QFETCH(int, gradeForThirteen);
        QFETCH(int, grade);
        QCOMPARE(int(computeGrade(count(answered), count(correct), qint16(gradeForThirteen))), grade);
    }

    void pressingWithNoOptionChosenChangesNothing()
    {
        SimulatedRun run(belarus());
        run.start();
        run.desktop.at(1, [&] { run.signIn(); });
        struct State {
            QString question, caption;
            int index = -1, grade = -1;
            bool answered = true;
            std::vector<Colour> colours;
        };
        auto state = [&] {
            Form2 &f = run.test.form2();
            return State{f.control("Text1").text(), f.caption(), f.attempt().currentIndex, f.attempt().grade,
                         f.attempt().answeredCount.isSet(), optionColours(run)};
        };
        State before, after;
        run.desktop.at(2, [&] {
            before = state();
            run.click(run.test.form2(), "Command2");
            after = state();
        });
        run.desktop.runUntil(3);
        QCOMPARE(run.desktop.shownBoxes().size(), std::size_t(1));
        QCOMPARE(run.desktop.shownBoxes()[0].settings.text, QString("Вы не выбрали вариант ответа!"));
        QCOMPARE(run.desktop.shownBoxes()[0].titleBar, QString(""));
        QCOMPARE(after.question, before.question);
        QCOMPARE(after.caption, before.caption);
        QCOMPARE(after.index, before.index);
        QCOMPARE(after.grade, 0);
        QVERIFY(!after.answered);
        QVERIFY(after.colours == before.colours);
    }

    void theRightAnswerIsOptionOneWhereverItStands_data()
    {
        QTest::addColumn<int>("option");
        QTest::addRow("Option1") << 1;
        QTest::addRow("Option2") << 2;
        QTest::addRow("Option3") << 3;
    }
    void theRightAnswerIsOptionOneWhereverItStands()
    {
        QFETCH(int, option);
        for (quint64 seed : {1, 2, 3, 4, 5, 6}) {
            SimulatedRun run(belarus(), 10 * 3600, seed);
            run.start();
            run.desktop.at(1, [&] { run.signIn(); });
            std::vector<Colour> coloursWhileOpen, coloursAfter;
            bool praiseShown = false, reproachShown = false;
            QString phrase;
            run.desktop.answerNextBox({.holdSeconds = 2, .whileOpen = [&] {
                                           coloursWhileOpen = optionColours(run);
                                           praiseShown = run.test.form2().control("Label33").isVisible();
                                           reproachShown = run.test.form2().control("Label29").isVisible();
                                           phrase = run.test.form2().control(praiseShown ? "Label33" : "Label29").text();
                                       }, .whileOpenAfter = 1});
            run.desktop.at(2, [&] {
                run.answer(option);
                coloursAfter = optionColours(run);
            });
            run.desktop.runUntil(10);
            const bool right = option == 1;
            const auto &box = run.desktop.shownBoxes().at(0);
            QCOMPARE(box.settings.text, right ? QString("Правильно!") : QString("Ошибка!"));
            QCOMPARE(box.titleBar, QString(""));
            QVERIFY(box.settings.questionIcon);
            QCOMPARE(praiseShown, right);
            QCOMPARE(reproachShown, !right);
            QVERIFY(right ? isOneOf(phrase, kPraisePhrases) : isOneOf(phrase, kReproachPhrases));
            QVERIFY(coloursWhileOpen[0] == kGreen);
            for (int n = 2; n <= 3; ++n)
                QVERIFY(coloursWhileOpen[std::size_t(n - 1)] == (n == option ? kOrange : kDarkRed));
            QVERIFY(coloursAfter == std::vector<Colour>(3, kDarkRed));
            const TestAttempt &a = run.test.form2().attempt();
            QCOMPARE(a.correctCount.text(), right ? QString("1") : QString());
            QCOMPARE(a.wrongCount.text(), right ? QString() : QString("1"));
            QCOMPARE(a.answeredCount.value(), 1);
            QCOMPARE(int(a.grade), 1);
            QVERIFY(!run.test.form2().control("Label29").isVisible());
            QVERIFY(!run.test.form2().control("Label33").isVisible());
        }
    }

    void aFirstWrongAnswerLeavesTheCorrectCountUnset()
    {
        SimulatedRun run(belarus());
        run.start();
        run.desktop.at(1, [&] { run.signIn("Иванов", "Иван", "8 Б"); });
        QString caption;
        bool chosenAfter = true;
        run.desktop.at(2, [&] {
            run.answer(2);
            caption = run.test.form2().caption();
            chosenAfter = run.test.form2().control("Option1").isChosen() || run.test.form2().control("Option2").isChosen()
                          || run.test.form2().control("Option3").isChosen();
        });
        run.desktop.runUntil(3);
        QCOMPARE(caption, QString("8 Б  Иванов  Иван  Задание 2   из 15.   Правильных ответов - "));
        QVERIFY(!run.test.form2().attempt().correctCount.isSet());
        QCOMPARE(int(run.test.form2().attempt().grade), 1);
        QVERIFY(!chosenAfter);
    }

    void aFullAttemptTakesOneRowFromEachBand()
    {
        SimulatedRun run(belarus());
        run.start();
        run.desktop.at(1, [&] { run.signIn("Иванов", "Иван", "8 Б"); });
        std::vector<int> rows;
        std::vector<QString> captions;
        std::vector<QString> questions;
        // Right, right, wrong, and so on: 10 right of 15.
        for (int k = 0; k < 15; ++k)
            run.desktop.at(2 + k, [&, k] {
                Form2 &f = run.test.form2();
                rows.push_back(f.attempt().currentIndex);
                questions.push_back(f.control("Text1").text());
                run.answer(k % 3 == 2 ? 2 : 1);
                if (f.isLoaded())
                    captions.push_back(f.caption());
            });
        run.desktop.runUntil(20);
        QCOMPARE(rows.size(), std::size_t(15));
        for (int k = 0; k < 15; ++k) {
            const DrawBand band = belarus().band(k + 1);
            QVERIFY2(rows[std::size_t(k)] >= band.low && rows[std::size_t(k)] < band.high,
                     qPrintable(QString("question %1 from row %2").arg(k + 1).arg(rows[std::size_t(k)])));
            const QuestionRow &row = belarus().questionBank[std::size_t(rows[std::size_t(k)])];
            QCOMPARE(questions[std::size_t(k)], QString::fromUtf8(row.question.data(), qsizetype(row.question.size())));
        }
        QCOMPARE(captions.size(), std::size_t(14));
        int correct = 0;
        for (int k = 0; k < 14; ++k) {
            correct += k % 3 == 2 ? 0 : 1;
            QCOMPARE(captions[std::size_t(k)], QString("8 Б  Иванов  Иван  Задание %1   из 15.   Правильных ответов - %2")
                                                   .arg(k + 2)
                                                   .arg(correct));
        }
        QCOMPARE(int(run.test.form2().attempt().currentIndex), rows.back());  // no draw after the 15th
        QVERIFY(!run.test.form2().isLoaded());
        Form3 &results = run.test.form3();
        QVERIFY(results.isShown());
        QCOMPARE(results.control("Label8").text(), QString("15"));
        QCOMPARE(results.control("Label9").text(), QString("10"));
        QCOMPARE(results.control("Label10").text(), QString("7"));
        QCOMPARE(results.control("Label6").text(), QString("15"));
        QCOMPARE(results.control("Label7").text(), QString("8 Б  Иванов  Иван"));
    }

    void noRightAnswerLeavesTheCorrectCountBlank()
    {
        SimulatedRun run(belarus());
        run.start();
        run.desktop.at(1, [&] { run.signIn(); });
        for (int k = 0; k < 15; ++k)
            run.desktop.at(2 + k, [&] { run.answer(3); });
        run.desktop.runUntil(20);
        QCOMPARE(run.test.form3().control("Label8").text(), QString("15"));
        QCOMPARE(run.test.form3().control("Label9").text(), QString());
        QCOMPARE(run.test.form3().control("Label10").text(), QString("0"));
    }

    void noSixteenthAnswerWhileTheResultsComeUp()
    {
        SimulatedRun run(belarus());
        run.start();
        run.desktop.at(1, [&] { run.signIn(); });
        for (int k = 0; k < 15; ++k)
            run.desktop.at(2 + k, [&] { run.answer(1); });
        bool clickable = true;
        run.desktop.at(16.2, [&] {  // during the beeps
            clickable = run.answer(1);
            run.test.form2().command2Click();  // even a press that got through counts nothing
        });
        run.desktop.runUntil(20);
        QVERIFY(!clickable);
        QCOMPARE(run.test.form2().attempt().answeredCount.value(), 15);
        QCOMPARE(run.test.form3().control("Label8").text(), QString("15"));
        QCOMPARE(run.test.form3().control("Label10").text(), QString("10"));
        QVERIFY(!run.test.form2().isLoaded());
        QCOMPARE(run.desktop.beeps().size(), std::size_t(3));
    }

    void closedFromOutsideWhileAnAnswersBoxIsOpen_data()
    {
        QTest::addColumn<int>("option");
        QTest::addRow("right answer's box") << 1;
        QTest::addRow("wrong answer's box") << 2;
    }
    void closedFromOutsideWhileAnAnswersBoxIsOpen()
    {
        QFETCH(int, option);
        SimulatedRun run(belarus());
        run.start();
        run.desktop.at(1, [&] { run.signIn(); });
        run.desktop.at(2, [&] { run.answer(1); });
        run.desktop.answerNextBox({});  // the first answer's box
        run.desktop.answerNextBox({.holdSeconds = 5,
                                   .whileOpen = [&] { run.test.form2().widget()->close(); },
                                   .whileOpenAfter = 1});
        run.desktop.at(3, [&] { run.answer(option); });
        run.desktop.runUntil(30);
        const auto &boxes = run.desktop.shownBoxes();
        QCOMPARE(boxes.size(), std::size_t(3));
        QCOMPARE(boxes[2].settings.text, QString("Вы не закончили тест!"));
        QVERIFY(boxes[2].closedAt <= boxes[1].closedAt);
        const TestAttempt &a = run.test.form2().attempt();
        QCOMPARE(a.answeredCount.value(), 1);  // the second answer was never counted
        QCOMPARE(run.test.form3().control("Label8").text(), QString("1"));
        QCOMPARE(run.test.form3().control("Label9").text(), QString("1"));
        QCOMPARE(run.test.form3().control("Label10").text(), QString("1"));
        QVERIFY(!run.test.form2().isLoaded());
        QVERIFY(run.test.form3().isShown());
        QCOMPARE(run.desktop.beeps().size(), std::size_t(3));
    }
};

QTEST_MAIN(AnsweringTest)
#include "tst_answering.moc"
