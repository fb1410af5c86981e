#pragma once

namespace vcl {

inline constexpr int kRuntimeErrorUnhandled = 217;

// Shows the fatal error box for an error that escaped start-up or shutdown:
// captioned "Error", giving run-time error 217 and the code address it arose
// at. Returns the exit code, 217.
int fatalError(const void* address);

} // namespace vcl
