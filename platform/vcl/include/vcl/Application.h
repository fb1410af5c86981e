#pragma once

#include <QApplication>
#include <QPointer>
#include <exception>
#include <functional>

namespace vcl {

// The window state a form is first shown in, from the show state the program
// was launched with: 7 (minimized without activation) starts it minimized,
// 3 maximized, every other the normal state.
Qt::WindowStates initialWindowState(int launchShowState);

// The message of an error as the error box shows it: with a full stop added
// when its last character comes after "." in character order.
QString errorBoxText(const QString& message);

// The application object: its title, its main form and the message loop. An
// error escaping an event handler is caught around that one event and shown
// in an error box; the loop then goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Prepares the application; there is nothing of the program's own to do.
    void initialize() { }

    // The title is the display name: the caption of the taskbar entry and of
    // error boxes.
    [[nodiscard]] QString title() const { return applicationDisplayName(); }
    void setTitle(const QString& title) { setApplicationDisplayName(title); }

    // Creates a form owned by the application; the first one is the main form.
    template <typename Form> void createForm(Form*& reference)
    {
        reference = new Form();
        adopt(reference);
    }
    [[nodiscard]] QWidget* mainForm() const { return mainForm_; }

    // Launch show state: normal on Linux, where no launcher hands one over.
    void setLaunchShowState(int state) { launchShowState_ = state; }

    // Shows the main form at its position and dispatches events until it is
    // closed.
    void run();

    // Destroys every form the application owns.
    void destroyForms();

    bool notify(QObject* receiver, QEvent* event) override;

    // The error box: stop icon, one OK button, captioned with the title.
    void showException(const std::exception& error);

private:
    void adopt(QWidget* form);

    QPointer<QWidget> mainForm_;
    QList<QPointer<QWidget>> forms_;
    int launchShowState_ = 1;
};

// The program's whole life: the framework comes up, the socket components'
// module starts Windows Sockets, program() runs (initialise, title, forms,
// loop), the forms are destroyed, Windows Sockets is released, the
// application object goes. Returns the exit code: 0, or 217 after a fatal
// error box when Windows Sockets cannot be started or released.
int runProgram(int& argc, char** argv, const std::function<void(TApplication&)>& program);

} // namespace vcl
