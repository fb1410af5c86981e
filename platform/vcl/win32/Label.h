/*
 * Declares the making of a TLabel's native peer on a form.
 */
#pragma once

#include "vcl/WidgetSet.h"

#include <memory>

namespace vcl {
class TLabel;
}

namespace vcl::win32 {

std::unique_ptr<ws::LabelPeer> createLabel(TLabel& label, ws::FormPeer& parent);

} // namespace vcl::win32
