#pragma once

#include <array>
#include <string_view>

// What the test window says beside a right answer; the trailing blanks belong to the texts.
inline constexpr std::array<std::string_view, 25> kPraisePhrases{
    "Ну, конечно!",
    "В яблочко!  ",
    "Прекрасно!",
    "Абсолютно точно!",
    "Гениально!  ",
    "Вы не ошиблись! ",
    "Да, действительно это так!",
    "Вы на верном пути",
    "Полностью с Вами согласен!",
    "Молодец! Так держать.",
    "Интуиция Вас не подвела!",
    "Я тоже так думаю!",
    "Знание - сила!  ",
    "Совершенно верно!",
    "Здорово!",
    "Экстра-класс!",
    "Великолепно!",
    "Удивительно!",
    "Круто!",
    "Обалденно!",
    "Бесподобно!",
    "Браво!",
    "Хвалю!",
    "Молодцом!",
    "Впечатляюще!",
};

// What the test window says beside a wrong answer, where the test has reproaches.
inline constexpr std::array<std::string_view, 8> kReproachPhrases{
    "Это что-то новенькое!",
    "Вундеркинд, опять мимо!  ",
    "Вы не правы!",
    "Вы ничего не перепутали?",
    "И чему Вас только в школе учат? ",
    "И на старуху бывает проруха! ",
    "Сегодня фортуна не на Вашей стороне.",
    "К сожалению, ответ неверный.",
};
