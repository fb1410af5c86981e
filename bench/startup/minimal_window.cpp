// The baseline of the start-up benchmark: a plain Qt Widgets window with the
// lookup window's eight controls, their texts and their places, and nothing
// more: no icon, no socket component, and by default no fonts of its own.
//
// Usage: startup_minimal_window [--stand-in-fonts | --described-fonts]
//   --stand-in-fonts   gives the controls the families that stand in for the
//                      described ones, at the described sizes, so that the
//                      fonts' own cost can be told from the framework's;
//   --described-fonts  names the described families and lets the toolkit
//                      substitute the stand-ins, as a program written
//                      straight on the toolkit would.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cstring>

namespace {

enum class Fonts { none, standIn, described };
Fonts fonts = Fonts::none;

struct Face {
    const char* described;
    const char* standIn;
    int pixels;
    bool bold;
};
constexpr Face kWindow { "MS Sans Serif", "Liberation Sans", 11, false };
constexpr Face kLabel { "Lucida Bright", "URW Bookman", 13, true };
constexpr Face kAddress { "Microsoft Sans Serif", "Liberation Sans", 11, false };
constexpr Face kName { "Microsoft Sans Serif", "Liberation Sans", 13, false };
constexpr Face kButton { "Papyrus", "Cardo", 13, false };

void setFace(QWidget& widget, const Face& face)
{
    if (fonts == Fonts::none)
        return;
    QFont font(QString::fromLatin1(fonts == Fonts::standIn ? face.standIn : face.described));
    font.setPixelSize(face.pixels);
    font.setBold(face.bold);
    widget.setFont(font);
}

template <typename Control>
void place(QWidget& window, const QString& text, QRect geometry, const Face* face = nullptr)
{
    auto* control = new Control(text, &window);
    control->setGeometry(geometry);
    if (face != nullptr)
        setFace(*control, *face);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--stand-in-fonts") == 0)
        fonts = Fonts::standIn;
    else if (argc > 1 && std::strcmp(argv[1], "--described-fonts") == 0)
        fonts = Fonts::described;
    QApplication application(argc, argv);
    if (fonts == Fonts::described) {
        for (const Face& face : { kWindow, kLabel, kAddress, kButton })
            QFont::insertSubstitution(
                QString::fromLatin1(face.described), QString::fromLatin1(face.standIn));
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvelt"));
    window.move(251, 195);
    window.resize(357, 195);
    setFace(window, kWindow);

    place<QLabel>(window, QStringLiteral("IP (Red local/Web Internet)"), { 8, 8, 183, 15 }, &kLabel);
    place<QLineEdit>(window, QStringLiteral("127.0.0.1"), { 8, 32, 233, 21 }, &kAddress);
    place<QPushButton>(window, QStringLiteral("Obtener nombre"), { 245, 32, 106, 25 }, &kButton);
    place<QLabel>(window, QStringLiteral("URL Web/PC"), { 8, 76, 82, 15 }, &kLabel);
    place<QLineEdit>(window, QString(), { 8, 96, 233, 24 }, &kName);
    place<QPushButton>(window, QStringLiteral("Obtener IP"), { 245, 96, 106, 25 }, &kButton);
    place<QLabel>(window, QStringLiteral("Quorvelt v. 1.0.1.35"), { 87, 143, 178, 15 });
    place<QLabel>(window,
        QStringLiteral("M\u00E1s programas y nuevas versiones en https://quorvelt.example"),
        { 0, 177, 357, 18 });

    window.show();
    return application.exec();
}
