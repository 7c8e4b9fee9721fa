#pragma once

#include "count.h"
#include "test_definition.h"
#include "window.h"

#include <vector>

class TestProgram;

// The title window: the topic, the rules, and the way on to the sign-in.
class Form1 : public platform::Window {
public:
    explicit Form1(TestProgram &test);

    void command2Click();  // "Начать тестирование"
    void timer1Timer();    // recolours the frame around the start button

protected:
    void queryUnload(platform::CloseReason reason) override;

private:
    TestProgram &test_;
};

// The sign-in window: surname, first name and class.
class Form4 : public platform::Window {
public:
    explicit Form4(TestProgram &test);

    void command1Click();  // "Начать тестирование": the sign-in

protected:
    void queryUnload(platform::CloseReason reason) override;

private:
    TestProgram &test_;
};

// The state of one attempt, kept by the test window for the whole run.
struct TestAttempt {
    std::vector<QString> questionTexts, answer1Texts, answer2Texts, answer3Texts;  // bank size + 1 slots
    quint8 currentIndex = 0;
    Count correctCount;
    Count wrongCount;
    Count answeredCount;
    Count rightOption;
    qint16 grade = 0;
    // Set once the results are written or the window's unload is under way:
    // from then on the window takes no more answers.
    bool ended = false;
};

// The test window: one question at a time, the answers and the countdown.
class Form2 : public platform::Window {
public:
    explicit Form2(TestProgram &test);

    void initialize();     // when the window object comes into being
    void command2Click();  // "Записать ответ"
    void timer1Timer();    // the last time labels change colour

    const TestAttempt &attempt() const { return attempt_; }

protected:
    void activate() override;  // the countdown
    void queryUnload(platform::CloseReason reason) override;

private:
    void drawFromBand(DrawBand band);
    void arrangeOptions();
    void showQuestion();
    int chosenOption();
    void writeResults();
    void showResultsWindow();

    TestProgram &test_;
    TestAttempt attempt_;
};

// The results window, shown to the teacher.
class Form3 : public platform::Window {
public:
    explicit Form3(TestProgram &test);

    void command1Click();  // "О тесте"
    void command2Click();  // "Выход"
    void timer1Timer();    // the flashing frame around "Выход"

protected:
    void activate() override;  // the triple beep
    void queryUnload(platform::CloseReason reason) override;

private:
    TestProgram &test_;
};
