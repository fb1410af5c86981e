#pragma once

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vcl {

// The executable's icon as XPM data, where the program links one in: the icon
// of the application and so of every window it shows.
[[gnu::weak]] extern const char* const* const kMainIcon;

// The window state a form is first shown in, from the show state the program
// was launched with: 7 (minimized without activation) starts it minimized,
// 3 maximized, every other the normal state.
Qt::WindowStates initialWindowState(int launchShowState);

// The message of an error as the error box shows it: with a full stop added
// when its last character comes after "." in character order.
QString errorBoxText(const QString& message);

namespace detail {

// Keeps the toolkit's own high-density scaling out of the process while the
// toolkit starts: forms scale themselves to the display's density, and the
// toolkit's scaling would come on top of that and move the window too. The
// toolkit reads its scaling settings from the environment once, as it
// starts; they are set for that moment only and put back as they were
// afterwards, so that programs started from here (the browser) see the
// user's own environment.
class WithoutToolkitScaling {
public:
    WithoutToolkitScaling();
    ~WithoutToolkitScaling();
    WithoutToolkitScaling(const WithoutToolkitScaling&) = delete;
    WithoutToolkitScaling& operator=(const WithoutToolkitScaling&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

} // namespace detail

// The application object: its title, its main form and the message loop. An
// error escaping an event handler is caught around that one event and shown
// in an error box; the loop then goes on. It keeps no state between runs: a
// session manager is told never to start it again by itself. The toolkit's
// own texts (the edit fields' context menu, the buttons of message boxes)
// follow the desktop's language.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv)
        : TApplication(argc, argv, detail::WithoutToolkitScaling())
    {
    }
    ~TApplication() override;

    // Prepares the application; there is nothing of the program's own to do.
    void initialize() { }

    // The caption of error boxes. It is not the toolkit's display name,
    // which would be appended to every other window's caption.
    [[nodiscard]] QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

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
    // The guard lives until this constructor has run.
    TApplication(int& argc, char** argv, const detail::WithoutToolkitScaling& guard);
    void adopt(QWidget* form);
    void loadToolkitTranslations();

    QString title_;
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
