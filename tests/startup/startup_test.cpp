// The program's life as runProgram drives it, with a fake resolver: Windows
// Sockets started before the window exists and released after it is gone,
// and both failures ending in the fatal error box and exit code 217. One
// process per test: the socket module starts only once per process.

#include "FakeResolver.h"
#include "UnidadMenuPrincipal.h"
#include "vcl/Application.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct SeenBox {
    QString caption;
    QString text;
};

// Closes the modal box that is about to open, noting what it showed.
void dismissNextBox(SeenBox& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen = { box->windowTitle(), box->text() };
        box->buttons().value(0)->click();
    });
}

// Records, when the resolver is prepared and released, what exists then.
class RecordingResolver : public testsupport::FakeResolver {
public:
    bool prepare() override
    {
        formExistedAtPrepare = formMenuPrincipal != nullptr;
        if (!prepareSucceeds)
            dismissNextBox(box);
        return FakeResolver::prepare();
    }
    bool release() override
    {
        formGoneAtRelease = form.isNull();
        applicationAliveAtRelease = QCoreApplication::instance() != nullptr;
        if (!releaseSucceeds)
            dismissNextBox(box);
        return FakeResolver::release();
    }

    QPointer<QWidget> form;
    bool formExistedAtPrepare = true;
    bool formGoneAtRelease = false;
    bool applicationAliveAtRelease = false;
    SeenBox box;
};

struct Outcome {
    int exitCode = -1;
    bool programRan = false;
    QString title;
    QPoint position;
    bool shownNormal = false;
};

Outcome runWith(RecordingResolver& resolver)
{
    winsock::ScopedResolver scoped(resolver);
    static char name[] = "quorvelt";
    static char* argv[] = { name, nullptr };
    int argc = 1;
    Outcome run;
    run.exitCode = vcl::runProgram(argc, argv, [&](vcl::TApplication& application) {
        run.programRan = true;
        application.initialize();
        application.setTitle(QStringLiteral("Quorvelt"));
        application.createForm(formMenuPrincipal);
        resolver.form = formMenuPrincipal;
        QTimer::singleShot(0, [&] {
            run.title = application.title();
            run.position = formMenuPrincipal->pos();
            run.shownNormal = formMenuPrincipal->isVisible()
                && formMenuPrincipal->windowState() == Qt::WindowNoState;
            formMenuPrincipal->close();
        });
        application.run();
    });
    return run;
}

// The fatal error box: captioned "Error", giving run-time error 217 and the
// code address in hexadecimal.
void expectFatalBox(const SeenBox& box)
{
    static const QRegularExpression text(QStringLiteral("^Runtime error 217 at [0-9A-F]{8,}$"));
    EXPECT_EQ(box.caption.toStdString(), "Error");
    EXPECT_TRUE(text.match(box.text).hasMatch()) << box.text.toStdString();
}

TEST(Startup, NormalRunStartsAndReleasesAroundTheWindow)
{
    RecordingResolver resolver;
    const Outcome run = runWith(resolver);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.programRan);
    EXPECT_EQ(run.title.toStdString(), "Quorvelt");
    EXPECT_EQ(run.position, QPoint(251, 195));
    EXPECT_TRUE(run.shownNormal);
    EXPECT_EQ(resolver.prepares, 1);
    EXPECT_FALSE(resolver.formExistedAtPrepare);
    EXPECT_EQ(resolver.releases, 1);
    EXPECT_TRUE(resolver.formGoneAtRelease);
    EXPECT_TRUE(resolver.applicationAliveAtRelease);
}

TEST(Startup, FailedStartEndsWithoutWindow)
{
    RecordingResolver resolver;
    resolver.prepareSucceeds = false;
    const Outcome run = runWith(resolver);
    EXPECT_EQ(run.exitCode, 217);
    EXPECT_FALSE(run.programRan);
    EXPECT_EQ(resolver.releases, 0);
    expectFatalBox(resolver.box);
}

TEST(Startup, FailedReleaseEndsAfterTheWindowIsGone)
{
    RecordingResolver resolver;
    resolver.releaseSucceeds = false;
    const Outcome run = runWith(resolver);
    EXPECT_EQ(run.exitCode, 217);
    EXPECT_TRUE(run.programRan);
    EXPECT_TRUE(resolver.formGoneAtRelease);
    expectFatalBox(resolver.box);
}

} // namespace
