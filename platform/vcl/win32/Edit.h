/*
 * Declares a function giving a text field's native side within a form's.
 */
#pragma once

#include "vcl/WidgetSet.h"

#include <memory>

namespace vcl {
class TEdit;
}

namespace vcl::win32 {

std::unique_ptr<ws::EditPeer> createEdit(TEdit& edit, ws::FormPeer& parent);

} // namespace vcl::win32
