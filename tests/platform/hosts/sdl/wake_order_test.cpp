// A wake that reaches the desktop's events while the loop is looking for work
// is not lost: the loop takes the host's pending events before it runs its wake
// handlers, so a wake merged into a pending one is seen by the handlers that
// run after it, and a later one is an event of its own.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/host/host.h"
#include "platform/hosts/sdl/sdl_clock.h"
#include "platform/hosts/sdl/sdl_display.h"
#include "platform/hosts/sdl/sdl_events.h"
#include "platform/hosts/sdl/sdl_session.h"
#include "platform/kernel/host_in_use.h"
#include "platform/user.h"
#include "platform/user/core/loop_hooks.h"

namespace platform::host::sdl {
namespace {

struct OffscreenDriver {
    OffscreenDriver() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }
};

constexpr UINT kHandled = WM_USER + 7;

LRESULT plain_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(WakeOrder, AWakeWhileTheLoopLooksIsNotLost) {
    OffscreenDriver driver;
    SdlSession session;
    SdlDisplay display{1};
    SdlEvents events{1};
    SdlClock clock;
    kernel::install_host(Host{&display, &events, &clock, nullptr, nullptr, nullptr});
    WNDCLASS wc{};
    wc.lpfnWndProc = plain_proc;
    wc.lpszClassName = "WakeOrderTest";
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("WakeOrderTest", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);

    // A wake is pending, not yet taken. The first time the handlers run, a
    // service's thread wakes the loop again, as a bus watch does when its bus
    // becomes readable just then: that wake is merged into the pending one.
    events.wake();
    int runs = 0;
    bool readable = false;
    int handler = user::add_wake_handler([&] {
        ++runs;
        if (runs == 1) {
            readable = true;
            events.wake();
        } else if (readable) {
            readable = false;
            PostMessage(hwnd, kHandled, 0, 0);
        }
    });
    // A timer far off stands for an idle loop: only a lost wake waits for it.
    const DWORD start = GetTickCount();
    SetTimer(hwnd, 1, 10000, nullptr);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, kHandled);
    EXPECT_LT(GetTickCount() - start, 5000u) << "the loop slept on a wake it had merged";
    user::remove_wake_handler(handler);
    DestroyWindow(hwnd);
    kernel::install_host(Host{});
}

}  // namespace
}  // namespace platform::host::sdl
