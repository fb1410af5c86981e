#pragma once

// A test class's base for tests of the lookup window: it shows the window,
// waits until it is active, and keeps its controls at hand.

#include "UnidadMenuPrincipal.h"
#include "WindowTest.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"

#include <memory>

namespace windowtest {

class LookupWindowTest : public QObject {
protected:
    // Call from init(), inside QVERIFY.
    bool showWindow()
    {
        failOnWarnings();
        form = std::make_unique<TformMenuPrincipal>();
        form->show();
        txtIP = form->findChild<vcl::TEdit*>("txtIP");
        txtNombre = form->findChild<vcl::TEdit*>("txtNombre");
        bNombre = form->findChild<vcl::TButton*>("bNombre");
        bIP = form->findChild<vcl::TButton*>("bIP");
        return QTest::qWaitForWindowActive(form.get());
    }

    // Call from cleanup(), inside QVERIFY.
    bool closeWindow()
    {
        form.reset();
        return noWindowLeftOpen();
    }

    std::unique_ptr<TformMenuPrincipal> form;
    vcl::TEdit* txtIP = nullptr;
    vcl::TEdit* txtNombre = nullptr;
    vcl::TButton* bNombre = nullptr;
    vcl::TButton* bIP = nullptr;
};

} // namespace windowtest
