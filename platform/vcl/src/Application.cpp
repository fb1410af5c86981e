#include "vcl/Application.h"

#include "FatalError.h"
#include "vcl/IpSocket.h"
#include "vcl/SocketModule.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QSessionManager>
#include <QTranslator>

namespace vcl {

Qt::WindowStates initialWindowState(int launchShowState)
{
    switch (launchShowState) {
    case 7:
        return Qt::WindowMinimized;
    case 3:
        return Qt::WindowMaximized;
    default:
        return Qt::WindowNoState;
    }
}

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace detail {

namespace {
// What the toolkit would otherwise scale by: the display's density, and
// factors a desktop may set for every program.
constexpr const char* kScalingOff = "QT_ENABLE_HIGHDPI_SCALING";
constexpr const char* kScalingFactors[] = { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
    "QT_USE_PHYSICAL_DPI", "QT_DEVICE_PIXEL_RATIO", "QT_AUTO_SCREEN_SCALE_FACTOR" };

std::optional<QByteArray> environmentValue(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}
} // namespace

WithoutToolkitScaling::WithoutToolkitScaling()
{
    saved_.emplace_back(kScalingOff, environmentValue(kScalingOff));
    qputenv(kScalingOff, "0");
    for (const char* name : kScalingFactors) {
        saved_.emplace_back(name, environmentValue(name));
        qunsetenv(name);
    }
}

WithoutToolkitScaling::~WithoutToolkitScaling()
{
    for (const auto& [name, value] : saved_) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
}

} // namespace detail

TApplication::TApplication(int& argc, char** argv, const detail::WithoutToolkitScaling& /*guard*/)
    : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(true);
    // Read from the data itself: no image format plugins are looked for.
    if (&kMainIcon != nullptr)
        setWindowIcon(QIcon(QPixmap(kMainIcon)));
    // The desktop entry's id: the Wayland app id, by which the desktop shows
    // the program's own name and icon.
    setDesktopFileName(QStringLiteral(VCL_DESKTOP_ID));
    // Nothing is kept between runs, so there is nothing for a session
    // manager to bring back at the next login.
    const auto neverRestart
        = [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); };
    connect(this, &QGuiApplication::commitDataRequest, this, neverRestart, Qt::DirectConnection);
    connect(this, &QGuiApplication::saveStateRequest, this, neverRestart, Qt::DirectConnection);
    loadToolkitTranslations();
}

// The toolkit's own texts in the desktop's language, where the system has
// them; the program's texts are its own and stay as they are.
void TApplication::loadToolkitTranslations()
{
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
}

TApplication::~TApplication()
{
    destroyForms();
}

void TApplication::adopt(QWidget* form)
{
    if (mainForm_.isNull())
        mainForm_ = form;
    forms_.append(form);
}

void TApplication::run()
{
    if (mainForm_.isNull())
        return;
    mainForm_->setWindowState(initialWindowState(launchShowState_));
    mainForm_->show();
    exec();
}

void TApplication::destroyForms()
{
    // Later forms first, the main form last.
    while (!forms_.isEmpty())
        delete forms_.takeLast().data();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showException(error);
    }
    return false;
}

void TApplication::showException(const std::exception& error)
{
    QMessageBox box(QMessageBox::Critical, title(),
        errorBoxText(QString::fromLocal8Bit(error.what())), QMessageBox::Ok,
        mainForm_.isNull() ? nullptr : mainForm_->window());
    box.exec();
}

int runProgram(int& argc, char** argv, const std::function<void(TApplication&)>& program)
{
    // Only the program's name goes on: the program takes no arguments, not
    // even the toolkit's own options.
    int programName = argc > 0 ? 1 : 0;
    TApplication application(programName, argv);
    auto& sockets = SocketModule::instance();
    try {
        sockets.start();
    } catch (const ESocketError& error) {
        return fatalError(error.address());
    }

    program(application);
    application.destroyForms();

    try {
        sockets.stop();
    } catch (const ESocketError& error) {
        return fatalError(error.address());
    }
    return 0;
}

} // namespace vcl
