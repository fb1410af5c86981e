#pragma once

// A test fixture's base for tests of the lookup window on the fake widget
// set: the application object as the program makes it, the window made as
// the program makes it, a fake resolver in place, and every handler's run
// recorded (the handler itself still runs).

#include "FakeResolver.h"
#include "FakeShell.h"
#include "FakeWidgetSet.h"
#include "UnidadMenuPrincipal.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace coretest {

class LookupWindowTest : public testing::Test {
protected:
    LookupWindowTest()
        : application(std::make_unique<fakews::FakeWidgetSet>())
        , fake(fakews::FakeWidgetSet::current())
    {
        resolver.addAddress({ 127, 0, 0, 1 }, "localhost");
        resolver.addAddress({ 10, 0, 0, 7 }, "seven.example");
        resolver.addAddress({ 10, 0, 0, 3 }, "several.example");
        resolver.addName("seven.example", { "seven.example", { { 10, 0, 0, 7 } } });
        resolver.addName("several", { "several.example", { { 10, 0, 0, 3 }, { 10, 0, 0, 1 } } });
        resolver.addName("several.example", { "several.example", { { 10, 0, 0, 3 } } });
        application.setTitle("Quorvelt");
        fakeshell::calls().clear();
    }

    // The application destroys the form; the program's pointer to it would
    // be left dangling for the next test.
    ~LookupWindowTest() override { formMenuPrincipal = nullptr; }

    // Creates the window as the program does, without showing it.
    void createWindow()
    {
        application.createForm(formMenuPrincipal);
        form = formMenuPrincipal;
        txtIP = &component<vcl::TEdit>("txtIP");
        txtNombre = &component<vcl::TEdit>("txtNombre");
        bNombre = &component<vcl::TButton>("bNombre");
        bIP = &component<vcl::TButton>("bIP");
        LWEB = &component<vcl::TLabel>("LWEB");
        record(bNombre->onClick, "bNombreClick", clicks);
        record(bIP->onClick, "bIPClick", clicks);
        record(LWEB->onClick, "LWEBClick2", clicks);
        record(txtIP->onChange, "txtIPChange", changes);
        record(txtNombre->onChange, "txtNombreChange", changes);
    }

    // Creates the window and shows it. The toolkit then activates it, unless
    // activate is false.
    void showWindow(bool activate = true)
    {
        createWindow();
        form->show();
        if (activate)
            form->activated();
    }

    template <typename Component> Component& component(const std::string& name) const
    {
        auto* found = dynamic_cast<Component*>(form->findComponent(name));
        if (found == nullptr)
            throw std::logic_error("the window has no such component: " + name);
        return *found;
    }

    // The click handlers, and the change handlers, run since the last call.
    std::vector<std::string> takeClicks() { return std::exchange(clicks, {}); }
    std::vector<std::string> takeChanges() { return std::exchange(changes, {}); }

    testsupport::FakeResolver resolver;
    winsock::ScopedResolver scoped { resolver };
    vcl::TApplication application;
    fakews::FakeWidgetSet& fake;

    TformMenuPrincipal* form = nullptr;
    vcl::TEdit* txtIP = nullptr;
    vcl::TEdit* txtNombre = nullptr;
    vcl::TButton* bNombre = nullptr;
    vcl::TButton* bIP = nullptr;
    vcl::TLabel* LWEB = nullptr;

private:
    static void record(vcl::TNotifyEvent& event, std::string name, std::vector<std::string>& runs)
    {
        if (!event)
            throw std::logic_error(name + " is not bound");
        event = [&runs, handlerName = std::move(name), handler = std::move(event)] {
            runs.push_back(handlerName);
            handler();
        };
    }

    std::vector<std::string> clicks;
    std::vector<std::string> changes;
};

} // namespace coretest
