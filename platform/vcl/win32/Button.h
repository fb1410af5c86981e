/*
 * Declares a function giving a button's native side within a form's.
 */
#pragma once

#include "vcl/WidgetSet.h"

#include <memory>

namespace vcl {
class TButton;
}

namespace vcl::win32 {

std::unique_ptr<ws::ButtonPeer> createButton(TButton& button, ws::FormPeer& parent);

} // namespace vcl::win32
