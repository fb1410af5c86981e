#pragma once

// What the widget set tells a screen reader beyond the toolkit's own
// accessibility interfaces.

namespace vcl::qt {

// Puts in the interfaces of forms and links; call once the application
// object is made, after which they come before the toolkit's own.
void installAccessibility();

} // namespace vcl::qt
