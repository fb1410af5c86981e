#include "vcl/Application.h"

#include "FatalError.h"
#include "StandInFonts.h"
#include "vcl/IpSocket.h"
#include "vcl/SocketModule.h"

#include <QMessageBox>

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

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    installStandInFonts();
    setQuitOnLastWindowClosed(true);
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
