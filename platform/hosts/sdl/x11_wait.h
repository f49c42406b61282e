// The loop's wait on X11: one poll() of the X connection and of an eventfd that
// wake() writes, until the deadline. SDL's own wait looks at the display twenty
// times and more each time it wakes, and wakes a waiting thread by sending the
// window an X event through the server; a tick four times a second paid for it
// at every tick. After the poll the caller pumps SDL's events once.
//
// Only on X11, once SDL has a window there (the connection is SDL's, found
// through one of its windows, and Xlib is SDL's, not linked by the program):
// elsewhere ready() is false and SDL's own wait serves.
#pragma once

#include <cstdint>

struct _XDisplay;

namespace platform::host::sdl {

class X11Wait {
public:
    X11Wait();
    ~X11Wait();
    X11Wait(const X11Wait&) = delete;
    X11Wait& operator=(const X11Wait&) = delete;

    // Whether the wait below can be used; looks for SDL's connection the first
    // times it is asked.
    bool ready();
    // Waits until the X connection has something to read, wake() was called, a
    // signal came or timeout_ms passed (negative: no timeout); false when only
    // the time passed. Returns at once when Xlib holds events it already read,
    // which the connection would not show.
    bool wait(int timeout_ms);
    // Whether the display sent anything since SDL last looked: only then is
    // SDL's look at it (eight reads that find nothing, each time) worth it.
    bool pending();
    // Any thread.
    void wake();

private:
    bool find_connection();

    _XDisplay* display_ = nullptr;
    int x_fd_ = -1;
    int wake_fd_ = -1;
    int tries_ = 0;
    int (*events_queued_)(_XDisplay*, int) = nullptr;
    int (*flush_)(_XDisplay*) = nullptr;
};

}  // namespace platform::host::sdl
