#pragma once

#include <string_view>

// One row of a question bank as a definition stores it: the question and its
// three answers, UTF-8, exactly as shown (leading and trailing blanks included).
// answer1 is always the right answer.
struct QuestionRow {
    std::string_view question;
    std::string_view answer1;
    std::string_view answer2;
    std::string_view answer3;
};
