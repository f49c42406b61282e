// The platform's test harness. Every test runs in a task of its own, made by the
// test programs' main (test_main.cpp). A Harness, made at the start of a test,
// installs a fresh headless host and drives the real message loop through it the way a
// person uses the program: it injects clicks, keys and typed text as host events
// (so the loop, focus and capture all take part), runs the loop until it is idle,
// lets virtual time pass (firing due timers in order and consuming audio), answers
// modal loops through scripted responders, and reads what a person would see:
// window texts, screenshots compared with golden PNG files, beeps, the cursor, and
// the audio frames that came out. It does not sleep and does not fake messages.
//
// A test:
//
//     TEST(Player, StopAsksFirst) {
//         platform::harness::Harness h;
//         HWND main = CreateWindow("MyClass", "Player", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
//                                  10, 10, 200, 100, 0, 0, 0, nullptr);
//         h.run_until_idle();
//         // When the message box opens, read it, then press OK.
//         h.respond([&](platform::harness::Harness& h) {
//             HWND box = h.top_window();
//             EXPECT_EQ(h.window_text(box), "Error!");
//             EXPECT_NE(h.find_child_by_text(box, "File cannot be opened!"), 0);
//             h.press_button(box, IDOK);
//         });
//         h.click(GetDlgItem(main, 101), 5, 5);  // runs the loop, and the box's loop
//         h.advance(1000);                       // one second of timers and audio
//         h.expect_matches_golden(h.screenshot(main), "tests/player/golden/stopped.png");
//     }
//
// A responder that never ran fails the test when the Harness goes; a test whose
// script answers a loop that may not come says so with allow_unused_responders().
//
// Input functions inject and then run the loop until idle; inside a responder
// they only inject, and the waiting (nested) loop takes the events. A loop that
// would wait for ever with nothing scripted throws Hang, which fails the test.
// SONATINE_UPDATE_GOLDEN=1 writes goldens instead of comparing them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/headless/headless_host.h"
#include "platform/media.h"
#include "platform/user.h"

namespace platform::harness {

using Hang = host::headless::Hang;

// The outcome of comparing an image with a golden file.
struct GoldenResult {
    bool matched = false;
    long differing = 0;       // pixels that differ (all of them when the sizes differ)
    std::string message;      // empty when matched
    std::string error_image;  // the expected | actual | diff image written, if any
};

// Compares `actual` with the PNG at golden_path. On a difference, writes
// <name>_err.png into error_dir: expected, actual and the difference side by side,
// differing pixels red on a dimmed copy of the expected image. With `update`, writes
// the golden (creating its folder) and reports a match.
GoldenResult compare_with_golden(const host::Image& actual, const std::string& golden_path,
                                 const std::string& error_dir, bool update);

class Harness {
public:
    // Installs a fresh headless host into the test's task (the test programs'
    // main gives each test its own); the destructor forgets the windows (no
    // messages are sent) and, with the host, what the media opened on it.
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    host::headless::HeadlessHost& host() { return host_; }
    const host::headless::HeadlessHost& host() const { return host_; }
    uint64_t now_ms() const { return host_.clock().now_ms(); }

    // ---- The loop ----
    // Dispatches until nothing is pending: posted messages, input, paints, and the
    // timers that are due now, then presents what was painted, as a loop does
    // before it blocks. Handles WM_QUIT by recording it (quit_seen).
    void run_until_idle();
    // Lets ms of virtual time pass, running the loop at every due timer (and, while
    // a sound device is open, every millisecond); a modal loop opened meanwhile
    // consumes the same budget.
    void advance(uint64_t ms);
    // Runs before TranslateMessage for each message; true means it was handled.
    // A modeless dialog's loop: h.set_message_filter([&](MSG* m) { return
    // IsDialogMessage(dialog, m); }), as the program's own loop does. Empty for none.
    void set_message_filter(std::function<bool(MSG*)> filter) { filter_ = std::move(filter); }
    bool quit_seen() const { return quit_seen_; }
    int quit_code() const { return quit_code_; }

    // ---- Input (points are client coordinates of hwnd) ----
    void click(HWND hwnd, int x, int y);
    void right_click(HWND hwnd, int x, int y);
    void double_click(HWND hwnd, int x, int y);
    void click_center(HWND hwnd);
    void mouse_move(HWND hwnd, int x, int y);
    void mouse_down(HWND hwnd, int x, int y, int button = 1);
    void mouse_up(HWND hwnd, int x, int y, int button = 1);
    // Press at (x0, y0), move in a few steps to (x1, y1), release there.
    void drag(HWND hwnd, int x0, int y0, int x1, int y1);
    void wheel(HWND hwnd, int x, int y, int steps);
    // A key press and release; modifiers (host::kModShift, kModCtrl, kModAlt) are
    // pressed before it and released after it. No Text event: use type() for text.
    void key(int vk, int modifiers = 0);
    void key_down(int vk, int modifiers = 0);
    void key_up(int vk, int modifiers = 0);
    // ANSI (Windows-1252) text: each character as its key down, a Text event in
    // UTF-8 and its key up, shifted where a person would hold Shift. '\r' or '\n'
    // are the Enter key, '\t' Tab, '\b' Backspace, '\x1b' Escape.
    void type(std::string_view ansi);
    // The desktop's close button of hwnd's top-level window.
    void close_window(HWND hwnd);
    // The desktop minimises or restores hwnd's top-level window (its title-bar
    // button, its task-bar entry) and tells the program.
    void minimize_window(HWND hwnd);
    void restore_window(HWND hwnd);
    // The desktop asks the whole program to quit (the user logs out).
    void end_session();
    // The file manager drops host files (absolute paths) at a client point of hwnd.
    void drop_files(HWND hwnd, int x, int y, const std::vector<std::string>& host_paths);

    // ---- Responders for modal loops ----
    void respond(std::function<void(Harness&)> action);
    size_t responders_left() const { return host_.events().responders_left(); }
    void allow_unused_responders() { allow_unused_responders_ = true; }
    // Inside a responder: let ms pass in the waiting loop before the next responder.
    // Outside: the same as advance(ms).
    void pass_time(uint64_t ms);
    // Clicks the centre of the dialog's control with this identifier.
    void press_button(HWND dialog, int id);

    // ---- Reading the screen ----
    // The top-most visible top-level window, 0 when none.
    HWND top_window() const;
    std::string window_text(HWND hwnd) const;  // ANSI, as GetWindowText gives it
    // A descendant whose text is `text`, compared also with mnemonic '&'s removed;
    // 0 when none.
    HWND find_child_by_text(HWND parent, std::string_view text) const;
    // "caption [child text, child text, ...]": what a person reads in the window.
    std::string describe(HWND hwnd) const;
    // The top-level window of hwnd as the desktop shows it (content area), or, for
    // a child, its window rectangle cut out of that. Empty when hwnd has no host
    // window on screen.
    host::Image screenshot(HWND hwnd) const;
    static bool save_png(const host::Image& image, const std::string& path);
    // Where failed comparisons write their images: $SONATINE_GOLDEN_DIFFS, else
    // golden_diffs/ in the working directory.
    static std::string golden_error_dir();
    // SONATINE_UPDATE_GOLDEN=1 in the environment.
    static bool golden_update_requested();

    // Compares with a golden PNG named relative to the source tree
    // ("tests/<folder>/golden/<name>.png"); a difference fails the test with the
    // count of differing pixels and writes <name>_err.png into golden_error_dir()
    // (under ctest, the build's tests folder). Defined where the tests' build gives
    // the source tree's location.
#ifdef SONATINE_SOURCE_DIR
    void expect_matches_golden(const host::Image& image, const std::string& golden) const {
        GoldenResult r = compare_with_golden(image, std::string(SONATINE_SOURCE_DIR) + "/" + golden, golden_error_dir(),
                                             golden_update_requested());
        if (!r.matched) ADD_FAILURE() << r.message;
    }
#endif

    // ---- The media services in trouble ----
    // The nth sending of `command` from now (an open, or any command to an open
    // device) fails with `error`, as a device in trouble would answer.
    void fail_media_command(UINT command, MCIERROR error, unsigned nth = 1);
    // Planned failures that have not struck yet.
    size_t media_failures_left() const;

    // ---- What came out ----
    const std::vector<host::headless::Beep>& beeps() const { return host_.display().beeps(); }
    host::CursorShape cursor() const { return host_.display().cursor(); }
    const std::vector<float>& audio_output() const { return host_.audio_out().output(); }

private:
    void inject(const host::Event& event);
    void settle();  // run_until_idle unless inside a responder
    uint64_t next_step(uint64_t end) const;
    // The host window that shows hwnd and hwnd's client point in its content.
    bool locate(HWND hwnd, int x, int y, host::NativeWindow& window, int& cx, int& cy) const;
    void mouse_event(host::EventType type, HWND hwnd, int x, int y, int button, int clicks);
    void key_event(host::EventType type, int vk);
    void desktop_event(host::EventType type, HWND hwnd);
    void modifier_keys(host::EventType type, int modifiers);
    void dispatch(MSG& msg);

    host::headless::HeadlessHost host_;
    std::function<bool(MSG*)> filter_;
    bool quit_seen_ = false;
    int quit_code_ = 0;
    int responding_ = 0;  // nesting of responders running now
    bool allow_unused_responders_ = false;
    int modifiers_ = 0;  // modifier keys held, as host::kMod* bits
};

}  // namespace platform::harness
