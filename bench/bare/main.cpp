// A bare Qt Widgets program: one fixed-size tool window of the title
// window's size (593 x 397 px) with a caption and two radio buttons.
//
//   bare          quits half a second after its first paint
//   bare --stay   stays open (for the response measurement)
//
// The half second lets an observer read the painted window back from the
// screen before it goes; the start-up figure ends at the paint itself.

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class Window : public QWidget {
public:
    explicit Window(bool stay) : stay_(stay)
    {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setWindowTitle(QStringLiteral("bare"));
        setFixedSize(593, 397);
        auto *caption = new QLabel(QStringLiteral("Пустая программа для сравнения"), this);
        caption->setGeometry(24, 16, 545, 40);
        const char *names[] = {"first", "second"};
        for (int i = 0; i < 2; ++i) {
            auto *option = new QRadioButton(QStringLiteral("Вариант ответа %1").arg(i + 1), this);
            option->setObjectName(QString::fromLatin1(names[i]));
            option->setGeometry(8, 168 + 96 * i, 577, 63);
        }
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (!painted_ && !stay_)
            QTimer::singleShot(500, qApp, &QCoreApplication::quit);
        painted_ = true;
    }

private:
    bool stay_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char **argv)
{
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Window window(stay);
    window.show();
    return app.exec();
}
