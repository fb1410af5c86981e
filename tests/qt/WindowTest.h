#pragma once

// What every window test shares: an application object as the program has
// one, warnings that fail the test, and a check that no window is left open.

#include "vcl/Application.h"
#include "vcl/WidgetSet.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace windowtest {

// Any warning fails the test, but the offscreen platform's notes on what it
// does not do (size hints on every show; raising and grabbing for popups).
inline void failOnWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(
        "^(?!This plugin does not support (propagateSizeHints|raise|grabbing the keyboard)).*")));
}

inline bool noWindowLeftOpen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return false;
    }
    return true;
}

} // namespace windowtest

// Runs a Qt Test class inside the program's own application object, on the
// program's widget set; the test's arguments go to Qt Test alone, as the
// widget set keeps only the program's name.
#define WINDOW_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        vcl::TApplication application(vcl::ws::createWidgetSet(argv));                       \
        application.setTitle("Quorvelt");                                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
