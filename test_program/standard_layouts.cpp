#include "standard_layouts.h"

using namespace platform;

namespace {

const FontSpec kBold12{QStringLiteral("MS Sans Serif"), 12, true};
const FontSpec kPlain975{QStringLiteral("MS Sans Serif"), 9.75, false};
const FontSpec kBold975{QStringLiteral("MS Sans Serif"), 9.75, true};
const FontSpec kPlain135{QStringLiteral("MS Sans Serif"), 13.5, false};
const FontSpec kArialBold12{QStringLiteral("Arial"), 12, true};

constexpr Colour kWhite = Colour::rgb(255, 255, 255);
constexpr Colour kDarkRed = Colour::rgb(128, 0, 0);
constexpr Colour kButtonFace = Colour::system(Colour::System::ButtonFace);

WindowSpec window(QString name, QString caption, int width, int height)
{
    WindowSpec w;
    w.name = std::move(name);
    w.caption = std::move(caption);
    w.width = width, w.height = height;
    return w;
}

ControlSpec label(QString name, int left, int top, int width, int height, QString text, int tab)
{
    ControlSpec c = controlAt(std::move(name), ControlKind::Label, left, top, width, height, tab);
    c.text = std::move(text);
    return c;
}

// A bold dark-red caption on the window's own background.
ControlSpec caption(QString name, int left, int top, int width, int height, QString text, int tab)
{
    ControlSpec c = label(std::move(name), left, top, width, height, std::move(text), tab);
    c.font = kBold12;
    c.foreColour = kDarkRed;
    c.transparent = true;
    return c;
}

ControlSpec button(QString name, int left, int top, int width, int height, QString text, QString tooltip, int tab)
{
    ControlSpec c = controlAt(std::move(name), ControlKind::CommandButton, left, top, width, height, tab);
    c.text = std::move(text);
    c.font = kBold12;
    c.tooltip = std::move(tooltip);
    return c;
}

ControlSpec textBox(QString name, int left, int top, int width, int height, QString text, int tab)
{
    ControlSpec c = controlAt(std::move(name), ControlKind::TextBox, left, top, width, height, tab);
    c.text = std::move(text);
    return c;
}

ControlSpec picture(QString name, int left, int top, int width, int height, QString resource, QString tooltip,
                    int tab)
{
    ControlSpec c = controlAt(std::move(name), ControlKind::PictureBox, left, top, width, height, tab);
    c.picture = std::move(resource);
    c.autoSize = true;
    c.tooltip = std::move(tooltip);
    return c;
}

ControlSpec timer(QString name, int intervalMs)
{
    ControlSpec c = controlAt(std::move(name), ControlKind::Timer, 0, 0, 0, 0, -1);
    c.intervalMs = intervalMs;
    return c;
}

// A captionless opaque label just around a button, showing as its frame.
ControlSpec frame(QString name, int left, int top, int width, int height, int tab)
{
    ControlSpec c = label(std::move(name), left, top, width, height, QString(), tab);
    c.backColour = kButtonFace;
    return c;
}

ControlSpec option(QString name, int top, int tab)
{
    ControlSpec c = controlAt(std::move(name), ControlKind::OptionButton, 120, top, 10700, 950, tab);
    c.font = kPlain135;
    c.foreColour = kDarkRed;
    c.backColour = kWhite;
    return c;
}

WindowSpec titleWindow(const TestDefinition &d)
{
    WindowSpec w = window(QStringLiteral("Form1"), d.titleWindowCaption, 8895, 5955);
    w.controls.push_back(picture("Picture1", 5400, 1560, 3135, 3975, d.titlePicture, d.titlePictureTooltip, 5));
    w.controls.push_back(button("Command2", 840, 5160, 3255, 360, QStringLiteral("Начать тестирование"),
                                QStringLiteral("Авторизация и начало тестирования"), 0));
    w.controls.push_back(timer("Timer1", 250));
    ControlSpec rules = caption("Label3", 360, 1680, 4095, 3615, d.rulesText, 4);
    rules.tooltip = QStringLiteral("Условия выполнения");
    w.controls.push_back(rules);
    ControlSpec topic = caption("Label1", 120, 120, 8295, 855, d.topicText, 3);
    topic.alignment = Alignment::Centre;
    topic.tooltip = QStringLiteral("Тема");
    w.controls.push_back(topic);
    ControlSpec count = caption("Label2", 2265, 1200, 4635, 300, d.questionCountText, 2);
    count.foreColour = Colour::rgb(192, 64, 0);
    count.alignment = Alignment::Centre;
    count.autoSize = true;
    count.tooltip = d.questionCountTooltip;
    w.controls.push_back(count);
    w.controls.push_back(frame("Label4", 825, 5130, 3285, 435, 1));
    return w;
}

WindowSpec signInWindow()
{
    WindowSpec w = window(QStringLiteral("Form4"), QStringLiteral("Авторизация"), 5085, 2850);
    w.controls.push_back(button("Command1", 720, 2280, 3495, 375, QStringLiteral("Начать тестирование"),
                                QStringLiteral("Заполните все 3 окна"), 6));
    for (auto [name, top, tab] : {std::tuple{"Text3", 1680, 5}, {"Text2", 960, 4}, {"Text1", 360, 3}}) {
        ControlSpec field = textBox(name, 1680, top, 2895, 360, QString(), tab);
        field.font = kPlain975;
        w.controls.push_back(field);
    }
    for (auto [name, top, text, tab] : {std::tuple{"Label3", 1680, "Класс:", 2}, {"Label2", 960, "Имя:", 1},
                                        {"Label1", 360, "Фамилия:", 0}}) {
        ControlSpec l = label(name, 120, top, 1215, 300, QString::fromUtf8(text), tab);
        l.font = kBold12;
        l.foreColour = Colour::system(Colour::System::ButtonText);
        l.backColour = kWhite;
        w.controls.push_back(l);
    }
    return w;
}

WindowSpec testWindow()
{
    WindowSpec w = window(QStringLiteral("Form2"), QString(), 10905, 7170);
    w.backgroundPicture = QStringLiteral(":/test_program/test_window.jpg");
    w.controls.push_back(button("Command2", 5040, 6600, 3015, 375, QStringLiteral("Записать ответ"),
                                QStringLiteral("Прежде чем щелкнуть, проверьте ответ!"), 36));

    ControlSpec timeUp = textBox("Text4", 7800, 6600, 2880, 300, QStringLiteral("Время вышло!"), 5);
    timeUp.font = kBold12;
    timeUp.foreColour = Colour::rgb(255, 0, 0);
    timeUp.backColour = kWhite;
    timeUp.visible = false;
    timeUp.border = false;
    timeUp.alignment = Alignment::Centre;
    timeUp.readOnly = true;
    w.controls.push_back(timeUp);

    ControlSpec time = textBox("Text3", 7920, 6600, 1200, 300, QStringLiteral("Время"), 6);
    time.font = kBold12;
    time.foreColour = Colour::system(Colour::System::Highlight);
    time.backColour = Colour::system(Colour::System::Highlight3D);
    time.border = false;
    time.alignment = Alignment::Right;
    time.readOnly = true;
    time.tooltip = QStringLiteral("Остаток времени");
    w.controls.push_back(time);

    w.controls.push_back(timer("Timer1", 500));

    ControlSpec name = textBox("Text2", 600, 6480, 615, 285, QStringLiteral("Text2"), 4);
    name.visible = false;
    w.controls.push_back(name);

    w.controls.push_back(option("Option1", 3360, 3));
    w.controls.push_back(option("Option2", 4440, 2));
    w.controls.push_back(option("Option3", 5520, 1));

    ControlSpec question = textBox("Text1", 120, 120, 10695, 3015, QString(), 0);
    question.font = kPlain135;
    question.foreColour = kDarkRed;
    question.backColour = kWhite;
    question.border = false;
    question.multiLine = true;
    question.readOnly = true;
    question.tooltip = QStringLiteral("Вопрос");
    w.controls.push_back(question);

    for (auto [name, colour, tab] : {std::tuple{"Label29", Colour::rgb(64, 64, 64), 37},
                                     {"Label33", Colour::rgb(0, 192, 0), 35}}) {
        ControlSpec feedback = label(name, 0, 6600, 4935, 375, QString(), tab);
        feedback.font = kArialBold12;
        feedback.foreColour = colour;
        feedback.backColour = kWhite;
        feedback.visible = false;
        feedback.alignment = Alignment::Centre;
        w.controls.push_back(feedback);
    }

    for (std::size_t i = 0; i < kTimeLabels.size(); ++i) {
        const TimeLabel &t = kTimeLabels[i];
        ControlSpec l = label(t.name, 9240, 6600, 960, 300, QString::fromUtf8(t.caption), 7 + int(i));
        l.font = kBold12;
        const bool lastMinute = i >= 24;  // "01-00" to "00-15" stand out in red
        l.foreColour = lastMinute ? Colour::rgb(255, 0, 0) : Colour::rgb(0, 0, 192);
        l.backColour = Colour::system(Colour::System::Highlight3D);
        l.alignment = Alignment::Centre;
        w.controls.push_back(l);
    }
    return w;
}

WindowSpec resultsWindow(const TestDefinition &d)
{
    WindowSpec w = window(QStringLiteral("Form3"), d.resultsWindowCaption, 9345, 5190);
    w.closeBox = false;
    w.controls.push_back(button("Command2", 4440, 4695, 1695, 375, QStringLiteral("Выход"),
                                QStringLiteral("Покажите результат учителю"), 12));
    w.controls.push_back(button("Command1", 2280, 4680, 2055, 375, QStringLiteral("О тесте"),
                                QStringLiteral("Тест и программа теста созданы в Ордвела"), 11));
    w.controls.push_back(picture("Picture1", 3600, 720, 5565, 3405, d.resultsPicture, d.resultsPictureTooltip, 10));
    w.controls.push_back(frame("Label11", 4440, 4680, 1725, 435, 13));

    ControlSpec grade = caption("Label5", 450, 2760, 1155, 300, QStringLiteral("ОЦЕНКА"), 9);
    grade.alignment = Alignment::Centre;
    grade.autoSize = true;
    w.controls.push_back(grade);
    for (auto [name, top, width, text, tab] :
         {std::tuple{"Label4", 2040, 2700, "Правильных ответов", 8}, {"Label3", 1440, 1875, "Всего ответов", 7},
          {"Label2", 720, 2010, "Всего вопросов", 6}, {"Label1", 120, 1680, "Тестируемый", 5}}) {
        ControlSpec l = caption(name, 120, top, width, 300, QString::fromUtf8(text), tab);
        l.autoSize = true;
        w.controls.push_back(l);
    }
    ControlSpec questions = caption("Label6", 2400, 720, 315, 300, QStringLiteral("15"), 4);
    questions.autoSize = true;
    w.controls.push_back(questions);
    ControlSpec name = caption("Label7", 2280, 120, 6675, 480, QString(), 3);
    name.font = kBold975;
    w.controls.push_back(name);
    for (auto [labelName, left, top, tab] :
         {std::tuple{"Label8", 2280, 1440, 2}, {"Label9", 3000, 2040, 1}, {"Label10", 2280, 2760, 0}}) {
        ControlSpec value = caption(labelName, left, top, 90, 300, QString(), tab);
        value.autoSize = true;
        w.controls.push_back(value);
    }
    return w;
}

}  // namespace

const std::array<TimeLabel, 28> kTimeLabels{{
    {"Label28", "07-00"}, {"Label27", "06-45"}, {"Label26", "06-30"}, {"Label25", "06-15"}, {"Label24", "06-00"},
    {"Label23", "05-45"}, {"Label22", "05-30"}, {"Label21", "05-15"}, {"Label20", "05-00"}, {"Label19", "04-45"},
    {"Label18", "04-30"}, {"Label17", "04-15"}, {"Label16", "04-00"}, {"Label15", "03-45"}, {"Label14", "03-30"},
    {"Label13", "03-15"}, {"Label12", "03-00"}, {"Label11", "02-45"}, {"Label10", "02-30"}, {"Label9", "02-15"},
    {"Label8", "02-00"},  {"Label7", "01-45"},  {"Label6", "01-30"},  {"Label5", "01-15"},  {"Label3", "01-00"},
    {"Label2", "00-45"},  {"Label1", "00-30"},  {"Label4", "00-15"},
}};

WindowLayouts standardLayouts(const TestDefinition &definition)
{
    return {titleWindow(definition), testWindow(), resultsWindow(definition), signInWindow()};
}

QString aboutText(int year)
{
    return QStringLiteral("Тест и программа теста созданы в Ордвела\r\n") + QString::number(year);
}
