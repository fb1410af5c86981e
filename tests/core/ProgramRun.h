#pragma once

// What the tests of runProgram share: a resolver that records what exists
// when Windows Sockets is started and released, and the message box a
// failure brings up, and the check of the fatal error box.

#include "FakeResolver.h"
#include "FakeWidgetSet.h"
#include "vcl/Application.h"

#include <gtest/gtest.h>
#include <optional>
#include <regex>

namespace coretest {

// Whether a form object or its window exists now.
inline bool anyForm()
{
    const bool formObject = vcl::Application != nullptr && !vcl::Application->components().empty();
    return formObject
        || (fakews::FakeWidgetSet::exists() && fakews::FakeWidgetSet::current().formsAlive() > 0);
}

// Records, when the resolver is prepared and released, what exists then, and
// the message box that a failure brings up.
class RecordingResolver : public testsupport::FakeResolver {
public:
    bool prepare() override
    {
        widgetSetAtPrepare = fakews::FakeWidgetSet::exists();
        formAtPrepare = anyForm();
        watchForBox();
        return FakeResolver::prepare();
    }
    bool release() override
    {
        formAtRelease = anyForm();
        applicationAtRelease = vcl::Application != nullptr && fakews::FakeWidgetSet::exists();
        watchForBox();
        return FakeResolver::release();
    }

    bool widgetSetAtPrepare = false;
    bool formAtPrepare = true;
    bool formAtRelease = true;
    bool applicationAtRelease = false;
    std::optional<fakews::Message> box;
    bool formAtBox = true;

private:
    void watchForBox()
    {
        fakews::FakeWidgetSet::current().onMessage = [this](const fakews::Message& message) {
            box = message;
            formAtBox = anyForm();
        };
    }
};

// The fatal error box: captioned "Error", giving run-time error 217 and the
// code address in hexadecimal, with no window to own it.
inline void expectFatalBox(const std::optional<fakews::Message>& box)
{
    ASSERT_TRUE(box.has_value()) << "no message box";
    EXPECT_EQ(box->caption, "Error");
    const std::regex text("Runtime error 217 at [0-9A-F]{8,}");
    EXPECT_TRUE(std::regex_match(box->text, text)) << box->text;
    EXPECT_FALSE(std::regex_match(box->text, std::regex(".* 0+"))) << "no address recorded";
    EXPECT_EQ(box->owner, nullptr);
}

} // namespace coretest
