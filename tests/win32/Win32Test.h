#pragma once

// A test of the Win32 widget set: an application on the real widget set,
// with the test form shown and activated on the desktop.

#include "NativeInput.h"
#include "TformPeers.h"
#include "vcl/Application.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace win32test {

// Names the rows of a test table after their name member.
struct RowName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

class Win32Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        application_ = std::make_unique<vcl::TApplication>(vcl::ws::createWidgetSet(nullptr));
        application_->createForm(form);
        form->show();
        dispatchPending();
        ASSERT_EQ(GetActiveWindow(), windowOf(*form)) << "the shown form is not the active window";
    }
    void TearDown() override
    {
        application_.reset();
        dispatchPending();
    }

    TformPeers* form = nullptr;

private:
    std::unique_ptr<vcl::TApplication> application_;
};

} // namespace win32test
