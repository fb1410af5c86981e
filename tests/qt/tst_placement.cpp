// The window where the desktop puts it: moved by the window manager, the
// window's outer corner is where the form says it is.

#include "LookupWindowTest.h"

#include <QProcess>

namespace windowtest {

class TestPlacement : public LookupWindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(showWindow()); }
    void cleanup() { QVERIFY(closeWindow()); }

    // The request goes to the window manager, which moves the window's
    // frame: the outer corner lands where it was asked to.
    void followsTheWindowManagersMove()
    {
        QCOMPARE(form->left(), window->x());
        QCOMPARE(form->top(), window->y());
        const int left = form->left() + 137;
        const int top = form->top() + 61;
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                     { QStringLiteral("windowmove"), QString::number(window->winId()),
                         QString::number(left), QString::number(top) }),
            0);
        // The window manager moves the window in its own time; where it
        // never gets there, the comparisons say where it is.
        static_cast<void>(
            QTest::qWaitFor([&] { return form->left() == left && form->top() == top; }));
        QCOMPARE(form->left(), left);
        QCOMPARE(form->top(), top);
        QCOMPARE(window->x(), left);
    }
};

} // namespace windowtest

WINDOW_TEST_MAIN(windowtest::TestPlacement)
#include "tst_placement.moc"
