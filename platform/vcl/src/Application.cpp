#include "vcl/Application.h"

#include "vcl/Form.h"
#include "vcl/Resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace vcl {

TApplication* Application = nullptr;

TWindowState initialWindowState(int launchShowState)
{
    switch (launchShowState) {
    case 7:
        return TWindowState::wsMinimized;
    case 3:
        return TWindowState::wsMaximized;
    default:
        return TWindowState::wsNormal;
    }
}

std::string errorBoxText(const std::string& message)
{
    // In character order: as unsigned bytes, so that every accented letter
    // of the 8-bit text comes after it too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

std::string fatalErrorText(const void* address)
{
    char digits[2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(digits, sizeof digits, "%08llX",
        static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
    return "Runtime error " + std::to_string(kRuntimeErrorUnhandled) + " at " + digits;
}

namespace {

// The program as the desktop first shows it: untitled, with the
// executable's icon and desktop entry.
ws::ApplicationState initialState()
{
    ws::ApplicationState state;
    state.iconName = "MAINICON";
    state.iconImage = linkedMainIcon();
    if (const char* id = linkedDesktopId())
        state.desktopId = id;
    return state;
}

} // namespace

TApplication::TApplication(ws::WidgetSet& widgetSet)
    : TComponent(nullptr)
    , widgetSet_(widgetSet)
{
    peer_ = widgetSet_.createApplication(*this, initialState());
    // Only once nothing can fail: a constructor that throws leaves neither
    // an application object nor a sink pointing at it behind.
    widgetSet_.setErrorSink([this](const std::exception& error) { showException(error); });
    Application = this;
}

TApplication::TApplication(std::unique_ptr<ws::WidgetSet> widgetSet)
    : TApplication(*widgetSet)
{
    ownedWidgetSet_ = std::move(widgetSet);
}

TApplication::~TApplication()
{
    destroyForms();
    peer_.reset();
    widgetSet_.setErrorSink({});
    Application = nullptr;
}

void TApplication::setTitle(std::string title)
{
    title_ = std::move(title);
    peer_->setTitle(title_);
}

void TApplication::run()
{
    if (mainForm_ == nullptr)
        return;
    mainForm_->show(initialWindowState(peer_->launchShowState()));
    widgetSet_.runLoop();
}

void TApplication::destroyForms()
{
    destroyComponents();
    mainForm_ = nullptr;
}

// Also when minimized already: a form shown since goes to the button too.
void TApplication::minimize(bool activate)
{
    // Set first: a form reports its own minimize as it is minimized.
    const bool wasMinimized = std::exchange(minimized_, true);
    for (TForm* form : componentsOf<TForm>()) {
        if (form->visible()
            && std::find(minimizedForms_.begin(), minimizedForms_.end(), form)
                == minimizedForms_.end()) {
            minimizedForms_.push_back(form);
            form->peer()->show(TWindowState::wsMinimized, false);
        }
    }
    if (!wasMinimized)
        peer_->minimize(activate);
}

void TApplication::restore()
{
    if (!minimized_)
        return;
    peer_->restore();
    // The peer may have reported the restore already, and it is done.
    if (minimized_)
        restored();
}

void TApplication::restored()
{
    if (!minimized_)
        return;
    minimized_ = false;
    showMinimizedForms(lastActive_);
}

void TApplication::formRestored(TForm& form)
{
    if (!minimized_)
        return;
    minimized_ = false;
    peer_->restore();
    showMinimizedForms(&form);
}

void TApplication::showMinimizedForms(TForm* active)
{
    const std::vector<TForm*> forms = std::exchange(minimizedForms_, {});
    if (forms.empty())
        return;
    if (std::find(forms.begin(), forms.end(), active) == forms.end())
        active = forms.front();
    for (TForm* form : forms) {
        if (form != active)
            form->peer()->show(form->restoredState(), false);
    }
    active->peer()->show(active->restoredState(), true);
}

ws::FormPeer* TApplication::activated()
{
    TForm* form = formToActivate();
    return form != nullptr ? form->peer() : nullptr;
}

TForm* TApplication::formToActivate() const
{
    if (lastActive_ != nullptr && lastActive_->visible())
        return lastActive_;
    for (TForm* form : componentsOf<TForm>()) {
        if (form->visible())
            return form;
    }
    return nullptr;
}

void TApplication::closeRequested()
{
    for (TForm* form : componentsOf<TForm>()) {
        if (form->visible())
            form->close();
    }
}

void TApplication::formActivated(TForm& form)
{
    lastActive_ = &form;
}

void TApplication::formClosed(const TForm& form)
{
    std::erase(minimizedForms_, &form);
    if (&form == mainForm_)
        widgetSet_.quitLoop();
}

void TApplication::formDestroyed(const TForm& form)
{
    std::erase(minimizedForms_, &form);
    if (lastActive_ == &form)
        lastActive_ = nullptr;
    if (mainForm_ == &form)
        mainForm_ = nullptr;
}

void TApplication::showException(const std::exception& error)
{
    widgetSet_.showMessage(title_, errorBoxText(error.what()), ws::TMessageIcon::error,
        mainForm_ != nullptr ? mainForm_->peer() : nullptr);
}

} // namespace vcl
