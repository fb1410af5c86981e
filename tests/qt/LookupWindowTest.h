#pragma once

// A test class's base for tests of the lookup window: it creates the window
// as the program does, as the application's main form, shows it, waits until
// it is active, and keeps at hand both each control's widget, by the
// control's name, and the framework's control itself.

// The Qt widget set's form window (Form.h), which a test reaches into.
#include "Form.h"
#include "UnidadMenuPrincipal.h"
#include "WindowTest.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace windowtest {

class LookupWindowTest : public QObject {
protected:
    // Call from init(), inside QVERIFY.
    bool showWindow()
    {
        failOnWarnings();
        vcl::Application->createForm(formMenuPrincipal);
        form = formMenuPrincipal;
        form->show();
        window = form->peer() != nullptr ? vcl::qt::windowOf(*form->peer()) : nullptr;
        if (window == nullptr)
            return false;
        txtIP = widget<QLineEdit>("txtIP");
        txtNombre = widget<QLineEdit>("txtNombre");
        bNombre = widget<QPushButton>("bNombre");
        bIP = widget<QPushButton>("bIP");
        LWEB = widget<QLabel>("LWEB");
        core.txtIP = control<vcl::TEdit>("txtIP");
        core.txtNombre = control<vcl::TEdit>("txtNombre");
        core.bNombre = control<vcl::TButton>("bNombre");
        core.bIP = control<vcl::TButton>("bIP");
        return QTest::qWaitForWindowActive(window);
    }

    // Call from cleanup(), inside QVERIFY.
    bool closeWindow()
    {
        vcl::Application->destroyForms();
        formMenuPrincipal = nullptr;
        form = nullptr;
        window = nullptr;
        return noWindowLeftOpen();
    }

    // The widget of the control of that name; the test stops without one.
    template <typename Widget = QWidget> Widget* widget(const QString& name) const
    {
        auto* found = window->findChild<Widget*>(name, Qt::FindDirectChildrenOnly);
        if (found == nullptr)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }

    // The framework's control of that name; the test stops without one.
    template <typename Control> Control* control(const char* name) const
    {
        auto* found = dynamic_cast<Control*>(form->findComponent(name));
        if (found == nullptr)
            qFatal("no control %s", name);
        return found;
    }

    // What is wrong with where the controls lie, or nothing: each inside the
    // client area, no two overlapping, and each self-sizing label wide and
    // tall enough for its text.
    [[nodiscard]] QString misplacedControls() const
    {
        const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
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
            if (!window->rect().contains(control->geometry()))
                return where(control) + QStringLiteral(" lies outside the client area");
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (control->geometry().intersects(controls[j]->geometry()))
                    return where(control) + QStringLiteral(" overlaps ") + where(controls[j]);
            }
            const auto* label = qobject_cast<const QLabel*>(control);
            const auto* described = dynamic_cast<const vcl::TLabel*>(
                form->findComponent(control->objectName().toStdString()));
            if (label != nullptr && described != nullptr && described->autoSize()) {
                const QSize text = label->fontMetrics().size(0, label->text());
                if (text.width() > label->width() || text.height() > label->height())
                    return where(label) + QStringLiteral(" is too small for its text");
            }
        }
        return {};
    }

    TformMenuPrincipal* form = nullptr;
    QWidget* window = nullptr;
    QLineEdit* txtIP = nullptr;
    QLineEdit* txtNombre = nullptr;
    QPushButton* bNombre = nullptr;
    QPushButton* bIP = nullptr;
    QLabel* LWEB = nullptr;
    struct {
        vcl::TEdit* txtIP = nullptr;
        vcl::TEdit* txtNombre = nullptr;
        vcl::TButton* bNombre = nullptr;
        vcl::TButton* bIP = nullptr;
    } core;
};

} // namespace windowtest
