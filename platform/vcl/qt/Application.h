#pragma once

#include "vcl/WidgetSet.h"

namespace vcl::qt {

// The application's native side: the program's identity on the desktop. An
// X or Wayland desktop shows each window under its own caption and button,
// and the program as a whole under its desktop entry's name and icon, which
// the toolkit is told of here: there is no window for the program apart
// from its forms, no title to show, and nothing to minimize or restore but
// the forms themselves.
class DesktopIdentity final : public ws::ApplicationPeer {
public:
    explicit DesktopIdentity(const ws::ApplicationState& state);

    void setTitle(const std::string& /*title*/) override { }
    void minimize(bool /*activate*/) override { }
    void restore() override { }
    // No launcher hands one over here.
    [[nodiscard]] int launchShowState() const override { return 1; }
};

} // namespace vcl::qt
