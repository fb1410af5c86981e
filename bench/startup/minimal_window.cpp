// The baseline of the start-up benchmark: a plain Qt Widgets window with the
// lookup window's eight controls, their texts and their places, and nothing
// more: no fonts of its own, no icon, no socket component.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

template <typename Control> void place(QWidget& window, const QString& text, QRect geometry)
{
    auto* control = new Control(text, &window);
    control->setGeometry(geometry);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvelt"));
    window.move(251, 195);
    window.resize(357, 195);

    place<QLabel>(window, QStringLiteral("IP (Red local/Web Internet)"), { 8, 8, 183, 15 });
    place<QLineEdit>(window, QStringLiteral("127.0.0.1"), { 8, 32, 233, 21 });
    place<QPushButton>(window, QStringLiteral("Obtener nombre"), { 245, 32, 106, 25 });
    place<QLabel>(window, QStringLiteral("URL Web/PC"), { 8, 76, 82, 15 });
    place<QLineEdit>(window, QString(), { 8, 96, 233, 24 });
    place<QPushButton>(window, QStringLiteral("Obtener IP"), { 245, 96, 106, 25 });
    place<QLabel>(window, QStringLiteral("Quorvelt v. 1.0.1.35"), { 87, 143, 178, 15 });
    place<QLabel>(window,
        QStringLiteral("M\u00E1s programas y nuevas versiones en https://quorvelt.example"),
        { 0, 177, 357, 18 });

    window.show();
    return application.exec();
}
