#include "vcl/Application.h"

#include "vcl/Form.h"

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

TApplication::TApplication(std::unique_ptr<ws::WidgetSet> widgetSet)
    : TComponent(nullptr)
    , widgetSet_(std::move(widgetSet))
{
    Application = this;
    widgetSet_->setErrorSink([this](const std::exception& error) { showException(error); });
}

TApplication::~TApplication()
{
    destroyForms();
    widgetSet_->setErrorSink({});
    Application = nullptr;
}

void TApplication::setTitle(std::string title)
{
    title_ = std::move(title);
    widgetSet_->setApplicationTitle(title_);
}

void TApplication::run()
{
    if (mainForm_ == nullptr)
        return;
    mainForm_->show(initialWindowState(widgetSet_->launchShowState()));
    widgetSet_->runLoop();
}

void TApplication::destroyForms()
{
    destroyComponents();
    mainForm_ = nullptr;
}

void TApplication::formClosed(const TForm& form)
{
    if (&form == mainForm_)
        widgetSet_->quitLoop();
}

void TApplication::showException(const std::exception& error)
{
    widgetSet_->showMessage(title_, errorBoxText(error.what()), ws::TMessageIcon::error,
        mainForm_ != nullptr ? mainForm_->peer() : nullptr);
}

} // namespace vcl
