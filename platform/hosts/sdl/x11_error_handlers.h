// What X errors do to the program. SDL leaves them to Xlib's default handlers,
// and two of those end the program badly:
// - SDL wakes its waiting event loop by sending an event to one of its windows
//   over a second connection to the X server; when the platform destroys that
//   window just after, the server may handle the destroy first and answer the
//   send with BadWindow. Xlib reports that only when SDL closes the connection at
//   exit, and the default handler then ends the process with status 1. That one
//   error is dropped; every other one goes to the handler that was there before.
// - When the connection to the display is lost (the server ends, the session is
//   closed), the default handler calls exit() from inside the loop's wait, and
//   the exit-time destructors then tear down tables that are still in use. The
//   process ends at once instead, with status 1 and a line on stderr.
// Without Xlib in the process nothing is done; how SDL wakes its loop is not
// changed.
#pragma once

namespace platform::host::sdl {

class X11ErrorHandlers {
public:
    // Call before SDL's video subsystem starts: SDL keeps the handler it finds
    // and puts it back when it ends, before it closes its connections.
    static void install();
};

}  // namespace platform::host::sdl
