#pragma once

namespace vcl::qt {

// On the Wayland platform, waits until every read of the connection that the
// toolkit has prepared is made, so that the toolkit's teardown finds its
// reading threads able to end. A compositor that does not answer delays it
// three seconds at most; past that it waits only for the toolkit's own
// reading threads to run. Does nothing on any other platform. Call it with
// the toolkit's application object alive, just before it is destroyed, and
// run no events after it.
void finishWaylandReads();

// True on the Wayland platform where the compositor draws no frames and the
// toolkit would draw its own (weston, GNOME's mutter): the widget set then
// draws each window's frame itself (Frame.h). False where the compositor
// offers to draw them (KWin) and on any other platform. Asks the compositor
// once, a few seconds at most.
bool framesOfOurOwn();

} // namespace vcl::qt
