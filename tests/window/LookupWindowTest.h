#pragma once

// A test class's base for tests of the lookup window: it shows the window,
// waits until it is active, and keeps its controls at hand.

#include "UnidadMenuPrincipal.h"
#include "WindowTest.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"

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

    // What is wrong with where the controls lie, or nothing: each inside the
    // client area, no two overlapping, and each self-sizing label wide and
    // tall enough for its text.
    [[nodiscard]] QString misplacedControls() const
    {
        const QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto where = [](const QWidget* control) {
            const QRect r = control->geometry();
            return QStringLiteral("%1 (%2,%3 %4x%5)")
                .arg(control->objectName())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QWidget* control = controls[i];
            if (!form->rect().contains(control->geometry()))
                return where(control) + QStringLiteral(" lies outside the client area");
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (control->geometry().intersects(controls[j]->geometry()))
                    return where(control) + QStringLiteral(" overlaps ") + where(controls[j]);
            }
            const auto* label = qobject_cast<const vcl::TLabel*>(control);
            if (label != nullptr && label->autoSize()) {
                const QSize text = label->fontMetrics().size(0, label->text());
                if (text.width() > label->width() || text.height() > label->height())
                    return where(label) + QStringLiteral(" is too small for its text");
            }
        }
        return {};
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
