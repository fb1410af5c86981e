// The Qt widget set's own part: the toolkit's application object, message
// boxes and message loop. The application's file and each control's make
// their native sides.

#include "WidgetSet.h"

#include "Accessibility.h"
#include "Form.h"
#include "Text.h"
#include "Wayland.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSessionManager>
#include <QTranslator>
#include <optional>
#include <utility>
#include <vector>

namespace vcl::qt {

namespace {

// Keeps the toolkit's own high-density scaling out of the process while the
// toolkit starts: forms scale themselves to the display's density, and the
// toolkit's scaling would come on top of that and move the window too. The
// toolkit reads its scaling settings from the environment once, as it
// starts; they are set for that moment only and put back as they were
// afterwards, so that programs started from here (the browser) see the
// user's own environment.
class WithoutToolkitScaling {
public:
    WithoutToolkitScaling()
    {
        save(kScalingOff);
        qputenv(kScalingOff, "0");
        for (const char* name : kScalingFactors) {
            save(name);
            qunsetenv(name);
        }
    }
    ~WithoutToolkitScaling()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    WithoutToolkitScaling(const WithoutToolkitScaling&) = delete;
    WithoutToolkitScaling& operator=(const WithoutToolkitScaling&) = delete;

private:
    // What the toolkit would otherwise scale by: the display's density, and
    // factors a desktop may set for every program.
    static constexpr const char* kScalingOff = "QT_ENABLE_HIGHDPI_SCALING";
    static constexpr const char* kScalingFactors[] = { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
        "QT_USE_PHYSICAL_DPI", "QT_DEVICE_PIXEL_RATIO", "QT_AUTO_SCREEN_SCALE_FACTOR" };

    void save(const char* name)
    {
        saved_.emplace_back(
            name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }

    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// An error escaping the handling of any event goes to the framework's sink,
// and the loop goes on. The loop ends when the framework says so, not when
// the last window goes.
class ToolkitApplication final : public QApplication {
public:
    ToolkitApplication(int& argc, char** argv, const ws::ErrorSink& errorSink,
        const WithoutToolkitScaling& /*guard*/)
        : QApplication(argc, argv)
        , errorSink_(errorSink)
    {
        setQuitOnLastWindowClosed(false);
        // Nothing is kept between runs, so there is nothing for a session
        // manager to bring back at the next login.
        const auto neverRestart = [](QSessionManager& manager) {
            manager.setRestartHint(QSessionManager::RestartNever);
        };
        connect(
            this, &QGuiApplication::commitDataRequest, this, neverRestart, Qt::DirectConnection);
        connect(this, &QGuiApplication::saveStateRequest, this, neverRestart, Qt::DirectConnection);
        loadToolkitTranslations();
        installAccessibility();
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            if (!errorSink_)
                throw;
            errorSink_(error);
        }
        return false;
    }

private:
    // The toolkit's own texts in the desktop's language, where the system has
    // them; the program's texts are its own and stay as they are.
    void loadToolkitTranslations()
    {
        auto* translator = new QTranslator(this);
        if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installTranslator(translator);
        else
            delete translator;
    }

    const ws::ErrorSink& errorSink_;
};

} // namespace

// Only the program's name goes on: the program takes no arguments, not even
// the toolkit's own options.
WidgetSet::WidgetSet(char** argv)
    : argc_(argv != nullptr && argv[0] != nullptr ? 1 : 0)
    , application_(
          std::make_unique<ToolkitApplication>(argc_, argv, errorSink_, WithoutToolkitScaling()))
{
}

// The toolkit's teardown stops its Wayland reading threads, and would wait
// for ever for one left with a read prepared for it.
WidgetSet::~WidgetSet()
{
    finishWaylandReads();
}

void WidgetSet::showMessage(
    const std::string& caption, const std::string& text, ws::TMessageIcon icon, ws::FormPeer* owner)
{
    QMessageBox box(icon == ws::TMessageIcon::error ? QMessageBox::Critical : QMessageBox::NoIcon,
        toQString(caption), toQString(text), QMessageBox::Ok,
        owner != nullptr ? windowOf(*owner) : nullptr);
    box.exec();
}

void WidgetSet::runLoop()
{
    QApplication::exec();
}

// Not quit(), which would ask every window to close first.
void WidgetSet::quitLoop()
{
    QCoreApplication::exit(0);
}

void WidgetSet::setErrorSink(ws::ErrorSink sink)
{
    errorSink_ = std::move(sink);
}

} // namespace vcl::qt

namespace vcl::ws {

std::unique_ptr<WidgetSet> createWidgetSet(char** argv)
{
    return std::make_unique<qt::WidgetSet>(argv);
}

} // namespace vcl::ws
