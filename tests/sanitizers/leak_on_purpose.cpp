// Leaks on purpose, from a call that the toolkit's event loop makes, and
// ends normally: a sanitized build must report the leak, deep as it is in
// the toolkit's frames.

#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <string>

namespace {

[[gnu::noinline]] void leakOnPurpose()
{
    const auto* leaked = new std::string(200, 'x');
    std::printf("leaking %zu bytes\n", leaked->size());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QTimer::singleShot(0, &application, [] {
        leakOnPurpose();
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
