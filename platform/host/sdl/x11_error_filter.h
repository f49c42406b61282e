// Keeps one harmless X error from ending the program. SDL wakes its waiting event
// loop by sending an event to one of its windows over a second connection to the
// X server; when the platform destroys that window just after, the server may
// handle the destroy first and answer the send with BadWindow. Xlib reports that
// error only when SDL closes the connection at exit, and its default handler then
// ends the process with status 1. This filter drops exactly that error and hands
// every other one to the handler that was there before. Without Xlib in the
// process it does nothing; it does not change how SDL wakes its loop.
#pragma once

namespace platform::host::sdl {

class X11ErrorFilter {
public:
    // Call before SDL's video subsystem starts: SDL keeps the handler it finds
    // and puts it back when it ends, before it closes its connections.
    static void install();
};

}  // namespace platform::host::sdl
