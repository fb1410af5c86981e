#include "Application.h"

#include "WidgetSet.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace vcl::qt {

// The icon is read from the data itself: no image format plugin is looked
// for. The desktop entry's id is the Wayland app id too.
DesktopIdentity::DesktopIdentity(const ws::ApplicationState& state)
{
    if (state.iconImage != nullptr)
        QApplication::setWindowIcon(QIcon(QPixmap(state.iconImage)));
    if (!state.desktopId.empty())
        QGuiApplication::setDesktopFileName(QString::fromStdString(state.desktopId));
}

std::unique_ptr<ws::ApplicationPeer> WidgetSet::createApplication(
    ws::ApplicationEvents& /*events*/, const ws::ApplicationState& state)
{
    return std::make_unique<DesktopIdentity>(state);
}

} // namespace vcl::qt
