#pragma once

namespace vcl::qt {

// On the Wayland platform, waits (a few seconds at most) until every read of
// the connection that the toolkit has prepared is made, so that the
// toolkit's teardown finds its reading threads able to end. Does nothing on
// any other platform. Call it with the toolkit's application object alive,
// just before it is destroyed, and run no events after it.
void finishWaylandReads();

} // namespace vcl::qt
