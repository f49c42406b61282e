// Idle cost of the real desktop loop: the sdl host with one plain window open,
// the platform's message loop left idle for a few seconds, against the same
// seconds spent in a plain SDL program's loop that blocks in SDL_WaitEventTimeout
// with the same window open. Prints the processor time each used per second of
// wall time, and their ratio. The idle figure
// includes the window's first paint and presentation, spread over the seconds.
//
// Needs a display: run it under Xvfb, e.g. `xvfb-run -a build/bench/bench_idle_cpu`
// (an optional argument gives the seconds, default 3).
#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>

#include "platform/gdi.h"
#include "platform/host/host.h"
#include "platform/hosts/sdl/sdl_host.h"
#include "platform/kernel/host_in_use.h"
#include "platform/kernel/instance.h"
#include "platform/platform.h"
#include "platform/user.h"

namespace {

constexpr UINT kEndTimer = 1;

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor milliseconds per wall second spent in `run`.
double cpu_ms_per_second(const std::function<void()>& run) {
    auto wall_start = std::chrono::steady_clock::now();
    double cpu_start = cpu_seconds();
    run();
    double cpu = cpu_seconds() - cpu_start;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    return 1000.0 * cpu / wall;
}

LRESULT idle_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            KillTimer(hwnd, kEndTimer);
            DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

bool open_idle_window(int seconds) {
    WNDCLASS wc = {};
    wc.lpfnWndProc = idle_window_proc;
    wc.hInstance = platform::kernel::task_instance();
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "IdleBench";
    if (!RegisterClass(&wc)) return false;
    HWND hwnd = CreateWindow("IdleBench", "Idle", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 40, 40, 240, 120, 0, 0,
                             wc.hInstance, nullptr);
    if (!hwnd) return false;
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    return SetTimer(hwnd, kEndTimer, static_cast<UINT>(seconds * 1000), nullptr) != 0;
}

void run_message_loop() {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// What a plain SDL program does when nothing happens: waits for its next event.
void run_blocking_loop(int seconds) {
    SDL_Window* window = SDL_CreateWindow("Idle", 40, 40, 240, 120, SDL_WINDOW_SHOWN);
    Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds) * 1000;
    SDL_Event event;
    for (Uint64 now; (now = SDL_GetTicks64()) < end;) SDL_WaitEventTimeout(&event, static_cast<int>(end - now));
    SDL_DestroyWindow(window);
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = (argc > 1) ? std::atoi(argv[1]) : 3;
    if (seconds < 1 || seconds > 60) seconds = 3;  // a timer lasts at most 65 s
    try {
        platform::host::sdl::SdlHost desktop;
        platform::Platform platform;
        platform::kernel::install_host(desktop.host());
        if (!open_idle_window(seconds)) {
            std::fprintf(stderr, "bench_idle_cpu: the window cannot be opened\n");
            return 1;
        }
        double idle = cpu_ms_per_second(run_message_loop);
        double blocking = cpu_ms_per_second([seconds] { run_blocking_loop(seconds); });
        std::printf("idle message loop, one window, %d s: %.3f ms CPU per s (%.3f %% of a core)\n", seconds, idle,
                    idle / 10.0);
        std::printf("plain SDL loop blocking in SDL_WaitEventTimeout, one window, %d s: %.3f ms CPU per s\n", seconds,
                    blocking);
        if (blocking > 0.0) {
            std::printf("ratio %.2f\n", idle / blocking);
        } else {
            std::printf("the plain SDL loop used no measurable CPU time\n");
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_idle_cpu: %s\n", error.what());
        return 1;
    }
}
