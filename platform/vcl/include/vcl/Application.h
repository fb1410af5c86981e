#pragma once

#include "vcl/Component.h"
#include "vcl/Types.h"
#include "vcl/WidgetSet.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TForm;

// The window state a form is first shown in, from the show state the program
// was launched with: 7 (minimized without activation) starts it minimized,
// 3 maximized, every other the normal state.
TWindowState initialWindowState(int launchShowState);

// The message of an error as the error box shows it: with a full stop added
// when its last character comes after "." in character order.
std::string errorBoxText(const std::string& message);

// The text of the fatal error box for an error that arose at address:
// "Runtime error 217 at " and the address in at least 8 hexadecimal digits.
std::string fatalErrorText(const void* address);

inline constexpr int kRuntimeErrorUnhandled = 217;

// The application object: its title, its forms and the message loop. It owns
// the forms it creates and destroys them, the last created first. An error
// escaping an event handler, or anything else the widget set does for a
// native event, is shown in an error box and the loop goes on. Closing the
// main form ends the loop.
//
// Minimizing: the program goes to its button as a whole, however it is
// asked (a form's minimize, the button's, the system's), and every shown
// form goes with it. Restoring it, whatever asks for it, shows again each
// of those forms that is still open, in the state it had, and activates the
// one last active, or else the first. The program activated as a whole
// hands the activation on the same way. Close, in the button's menu, closes
// every open form.
class TApplication : public TComponent, public ws::ApplicationEvents {
public:
    // On a widget set that outlives the application, or one it owns. Throws
    // when the application's native side cannot be made.
    explicit TApplication(ws::WidgetSet& widgetSet);
    explicit TApplication(std::unique_ptr<ws::WidgetSet> widgetSet);
    ~TApplication() override;

    // The caption of error boxes, and the name the desktop shows for the
    // program as a whole (on Windows, its taskbar button's text).
    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(std::string title);

    // Creates a form owned by the application; the first one is the main form.
    template <typename Form> void createForm(Form*& reference)
    {
        reference = new Form(this);
        if (mainForm_ == nullptr)
            mainForm_ = reference;
    }
    [[nodiscard]] TForm* mainForm() const { return mainForm_; }

    // Shows the main form in the launch show state's window state and
    // dispatches events until it is closed.
    void run();

    // Destroys every form the application owns.
    void destroyForms();

    // Minimizes and restores the program (see above). With activate false,
    // the activation stays where it is.
    void minimize(bool activate = true);
    void restore();
    [[nodiscard]] bool minimized() const { return minimized_; }

    // What a form tells the application of itself: it was activated; it was
    // closed (when it is the main form, the loop ends); it was restored on
    // its own, where each form has a button of its own; it is going.
    void formActivated(TForm& form);
    void formClosed(const TForm& form);
    void formRestored(TForm& form);
    void formDestroyed(const TForm& form);

    // Native input: the program's button, or the system, asked to minimize
    // it; it was restored; it was activated; Close was chosen in the
    // button's menu.
    void minimizeRequested() override { minimize(); }
    void restored() override;
    [[nodiscard]] ws::FormPeer* activated() override;
    void closeRequested() override;

    // The error box: stop icon, one OK button, captioned with the title.
    void showException(const std::exception& error);

    [[nodiscard]] ws::WidgetSet& widgetSet() const { return widgetSet_; }

private:
    // Shows the forms a minimize took along again; active, when one of them,
    // is shown last and activated, else the first is.
    void showMinimizedForms(TForm* active);
    // The form to activate: the last active one while it is shown, else the
    // first shown; null when none is.
    [[nodiscard]] TForm* formToActivate() const;

    std::unique_ptr<ws::WidgetSet> ownedWidgetSet_;
    ws::WidgetSet& widgetSet_;
    std::unique_ptr<ws::ApplicationPeer> peer_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool minimized_ = false;
    // The open forms the program's minimize took along, in creation order.
    std::vector<TForm*> minimizedForms_;
    // The form last active, or null.
    TForm* lastActive_ = nullptr;
};

// The application object of the process, while there is one.
extern TApplication* Application;

// The program's whole life: the framework comes up with the build's widget
// set, the socket components' module starts Windows Sockets, program() runs
// (title, forms, loop), the forms are destroyed, Windows Sockets is
// released, the application object goes, and the widget set last. Returns
// the exit code: 0, or 217 when anything fails outside an event handler
// (the application's native side not made, Windows Sockets not started or
// not released, any error escaping program()): then the forms are destroyed
// and Windows Sockets released, where they came so far, the fatal error box
// gives the code address the error was raised at (where the error records
// it, else the call that let it out), and the application goes.
int runProgram(char** argv, const std::function<void(TApplication&)>& program);

} // namespace vcl
