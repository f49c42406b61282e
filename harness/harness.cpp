/*
 * Plays the person at a headless desktop: it injects input events into the host, pumps the message
 * loop and reads back windows and pixels. An input method queues its events and then calls
 * settle(), which runs the loop until it is idle, except inside a responder, where the loop that
 * is already waiting takes them. Modifier keys held down stay in modifiers_ and are stamped on
 * later mouse, wheel, key and text events. The constructor installs the host for the core and the
 * destructor removes it, so window calls belong between the two.
 */
#include "harness/harness.h"

#include <algorithm>
#include <cctype>

#include "platform/gdi/png_file.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/host_in_use.h"
#include "platform/user/core/window_manager.h"

namespace platform::harness {

using host::Event;
using host::EventType;

namespace {

// Enough for any real burst of messages; a loop that never goes idle (a window
// that invalidates itself while painting) fails instead of spinning for ever.
constexpr long kMaxMessagesPerRun = 200000;

bool is_top_level(HWND hwnd) {
    const user::Window* top = user::window_manager().windows().top_level_of(hwnd);
    return top && top->handle == hwnd;
}

std::string without_mnemonics(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The character after an ampersand is copied unread, so "&File" gives "File" and "A && B"
        // gives "A & B". An ampersand at the very end stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// The key a person presses for an ASCII character on a US keyboard, and whether
// Shift is held for it; 0 for a character that no key of the platform's codes
// types (the desktop still sends a key press before the text).
int key_of(unsigned char c, bool& shifted) {
    // The punctuation keys' codes, each with its unshifted and shifted character.
    static constexpr struct {
        int vk;
        char plain, shift;
    } kPunctuation[] = {{0xBA, ';', ':'},  {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'},
                        {0xBE, '.', '>'},  {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'},
                        {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}};
    // A character's position is the digit whose key types it: '!' is at 1 and ')' at 0.
    static constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
    shifted = false;
    if (std::isalpha(c)) {
        shifted = std::isupper(c);
        // A letter's key code is its upper-case ASCII code, so 'a' and 'A' both give 0x41 and
        // differ only in shifted.
        return std::toupper(c);
    }
    if (c == ' ') return VK_SPACE;
    if (std::isdigit(c)) return c;
    if (size_t digit = kShiftedDigits.find(static_cast<char>(c)); digit != std::string_view::npos) {
        shifted = true;
        return '0' + static_cast<int>(digit);
    }
    for (const auto& key : kPunctuation) {
        if (c == static_cast<unsigned char>(key.plain)) return key.vk;
        if (c == static_cast<unsigned char>(key.shift)) {
            shifted = true;
            return key.vk;
        }
    }
    return 0;
}

}  // namespace

Harness::Harness() {
    kernel::install_host(host_.interfaces());
    // The describer captures this, as the responders do, so the destructor has to take both away
    // before the harness is gone.
    host_.events().set_describer([this] {
        HWND top = top_window();
        return top ? describe(top) : std::string("no window");
    });
}

Harness::~Harness() {
    // A responder that never ran means that the wait it was scripted for did not happen, so the
    // test fails unless it has allowed this.
    if (size_t left = responders_left(); left && !allow_unused_responders_)
        ADD_FAILURE() << left << " scripted responder(s) never ran";
    host_.events().clear_responders();
    host_.events().set_describer(nullptr);
    // The core must not reach a host that no longer exists: the windows leave it
    // and the sound devices close on it now.
    kernel::install_host({});
}

// ---- The loop ----

void Harness::dispatch(MSG& msg) {
    // WM_QUIT is only recorded. It does not end run_until_idle(), which goes on with whatever is
    // still queued.
    if (msg.message == WM_QUIT) {
        quit_seen_ = true;
        quit_code_ = static_cast<int>(msg.wParam);
        return;
    }
    // A filter that returns true consumes the message before translation, so a key it takes yields
    // no character message.
    if (filter_ && filter_(&msg)) return;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

void Harness::run_until_idle() {
    // PeekMessage presents what was painted when it finds nothing left to do.
    MSG msg;
    long count = 0;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (++count > kMaxMessagesPerRun)
            throw Hang("the message loop never goes idle; on screen: " + describe(top_window()));
        dispatch(msg);
    }
}

void Harness::advance(uint64_t ms) {
    // The end is fixed before any handler runs, because handlers may move the clock themselves.
    // Messages already pending are then handled at the present time, so the timers they start
    // count from now.
    uint64_t end = now_ms() + ms;
    run_until_idle();
    while (now_ms() < end) {
        // A modal loop opened by a handler may take the rest of the time itself.
        host_.events().set_budget_end(end);
        host_.clock().advance_to(next_step(end));
        run_until_idle();
    }
    host_.events().set_budget_end(0);
}

uint64_t Harness::next_step(uint64_t end) const {
    // While sound flows, something may finish at any millisecond and wake the
    // loop, so time goes a millisecond at a time; otherwise only timers (and the
    // caret) can happen, and time jumps to the next of them.
    if (host_.audio_out().is_open() || host_.audio_in().is_open()) return now_ms() + 1;
    // The outer max moves time at least 1 ms even if a deadline has already passed, so advance()
    // cannot stall; the min stops it at the end. At 500 with end 600, a deadline of 480 gives 501,
    // one of 550 gives 550 and one of 900 gives 600.
    return std::max(now_ms() + 1, std::min(end, user::window_manager().loop().next_deadline({})));
}

// A responder runs from inside a waiting loop. Pumping here as well would take messages away from
// that loop, so the events are left queued for it.
void Harness::settle() {
    if (!responding_) run_until_idle();
}

// ---- Responders ----

void Harness::respond(std::function<void(Harness&)> action) {
    host_.events().respond([this, action = std::move(action)] {
        // A counter rather than a flag keeps settle() quiet until the outermost responder is done,
        // should one run within another. The catch lowers it too, since otherwise a throwing
        // responder would leave settle() switched off.
        ++responding_;
        try {
            action(*this);
        } catch (...) {
            --responding_;
            throw;
        }
        --responding_;
        // What the responder did may need no input to take effect (a posted
        // message, an ended dialog): the waiting loop looks again first.
        host_.events().wake();
    });
}

// Inside a responder the wait is handed to the event queue, as advance() would start a second loop
// within the one that is waiting.
void Harness::pass_time(uint64_t ms) {
    if (responding_)
        host_.events().hold_for(ms);
    else
        advance(ms);
}

void Harness::press_button(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    if (!button) {
        ADD_FAILURE() << "no control " << id << " in " << describe(dialog);
        return;
    }
    // The button is clicked with the mouse instead of being sent a command, so a dialog whose
    // button is off the screen fails the test.
    click_center(button);
}

// ---- Input ----

void Harness::inject(const Event& event) { host_.events().inject(event); }

// Turns client coordinates of any window, child or top-level, into a position in the native window
// that shows it. On false cx and cy are not set, so callers must not inject the event.
bool Harness::locate(HWND hwnd, int x, int y, host::NativeWindow& window, int& cx, int& cy) const {
    POINT content;
    if (!user::client_to_content(hwnd, {x, y}, window, content)) return false;
    cx = content.x;
    cy = content.y;
    return true;
}

// Only queues the event; settling is left to the caller.
void Harness::mouse_event(EventType type, HWND hwnd, int x, int y, int button, int clicks) {
    Event e;
    if (!locate(hwnd, x, y, e.window, e.x, e.y)) {
        ADD_FAILURE() << "window " << hwnd << " is not on the screen";
        return;
    }
    e.type = type;
    e.button = button;
    e.clicks = clicks;
    e.modifiers = modifiers_;
    inject(e);
}

void Harness::mouse_move(HWND hwnd, int x, int y) {
    mouse_event(EventType::MouseMove, hwnd, x, y, 0, 0);
    settle();
}

void Harness::mouse_down(HWND hwnd, int x, int y, int button) {
    mouse_event(EventType::MouseDown, hwnd, x, y, button, 1);
    settle();
}

void Harness::mouse_up(HWND hwnd, int x, int y, int button) {
    mouse_event(EventType::MouseUp, hwnd, x, y, button, 1);
    settle();
}

// Each of the three steps settles by itself, so outside a responder the handlers of the press have
// finished before the release is queued.
void Harness::click(HWND hwnd, int x, int y) {
    mouse_move(hwnd, x, y);
    mouse_down(hwnd, x, y);
    mouse_up(hwnd, x, y);
}

void Harness::right_click(HWND hwnd, int x, int y) {
    mouse_move(hwnd, x, y);
    mouse_down(hwnd, x, y, 3);
    mouse_up(hwnd, x, y, 3);
}

// Sends press, release, press, release, with a click count of 2 on the second pair only. The
// window therefore handles a complete single click first.
void Harness::double_click(HWND hwnd, int x, int y) {
    click(hwnd, x, y);
    // The desktop counts the second press as a double click.
    mouse_event(EventType::MouseDown, hwnd, x, y, 1, 2);
    settle();
    mouse_event(EventType::MouseUp, hwnd, x, y, 1, 2);
    settle();
}

void Harness::click_center(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    // A client rectangle starts at 0,0, so right and bottom are its size: 75x23 is clicked at
    // 37,11.
    click(hwnd, r.right / 2, r.bottom / 2);
}

void Harness::drag(HWND hwnd, int x0, int y0, int x1, int y1) {
    constexpr int kSteps = 4;
    mouse_move(hwnd, x0, y0);
    mouse_down(hwnd, x0, y0);
    // Multiplying before dividing makes the last step land exactly on the end point: from 0 to 10
    // the moves go to 2, 5, 7 and 10. Each position is located anew, so it stays relative to a
    // window that moves during the drag.
    for (int i = 1; i <= kSteps; ++i) mouse_move(hwnd, x0 + (x1 - x0) * i / kSteps, y0 + (y1 - y0) * i / kSteps);
    mouse_up(hwnd, x1, y1);
}

void Harness::wheel(HWND hwnd, int x, int y, int steps) {
    Event e;
    if (!locate(hwnd, x, y, e.window, e.x, e.y)) {
        ADD_FAILURE() << "window " << hwnd << " is not on the screen";
        return;
    }
    e.type = EventType::MouseWheel;
    e.wheel = steps;
    e.modifiers = modifiers_;
    inject(e);
    settle();
}

void Harness::key_event(EventType type, int vk) {
    Event e;
    e.type = type;
    e.window = user::native_window(top_window());
    e.key = vk;
    int bit = vk == VK_SHIFT ? host::kModShift : vk == VK_CONTROL ? host::kModCtrl : vk == VK_MENU ? host::kModAlt : 0;
    // The bit is set before a press is stamped and cleared after a release is, so both events of
    // Shift itself carry the Shift flag. Keys other than the three modifiers have bit 0 and change
    // nothing.
    if (type == EventType::KeyDown) modifiers_ |= bit;
    e.modifiers = modifiers_;
    if (type == EventType::KeyUp) modifiers_ &= ~bit;
    inject(e);
}

void Harness::modifier_keys(EventType type, int modifiers) {
    static constexpr std::pair<int, int> kKeys[] = {
        {host::kModCtrl, VK_CONTROL}, {host::kModAlt, VK_MENU}, {host::kModShift, VK_SHIFT}};
    for (auto [bit, vk] : kKeys)
        if (modifiers & bit) key_event(type, vk);
}

// The modifiers stay held, for mouse events too, until key_up() is called with the same ones.
void Harness::key_down(int vk, int modifiers) {
    modifier_keys(EventType::KeyDown, modifiers);
    key_event(EventType::KeyDown, vk);
    settle();
}

void Harness::key_up(int vk, int modifiers) {
    // The key is released before its modifiers, so its release still carries them.
    key_event(EventType::KeyUp, vk);
    modifier_keys(EventType::KeyUp, modifiers);
    settle();
}

void Harness::key(int vk, int modifiers) {
    key_down(vk, modifiers);
    key_up(vk, modifiers);
}

void Harness::type(std::string_view ansi) {
    for (char ch : ansi) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\r':
            // Carriage return and line feed each press Return, so "\r\n" presses it twice.
            case '\n':
                key(VK_RETURN);
                continue;
            case '\t':
                key(VK_TAB);
                continue;
            case '\b':
                key(VK_BACK);
                continue;
            case 0x1B:
                key(VK_ESCAPE);
                continue;
        }
        bool shifted = false;
        // Bytes from 0x80 up have no key here. They are sent with key code 0, and the text event
        // alone says which character was typed.
        int vk = c < 0x80 ? key_of(c, shifted) : 0;
        if (shifted) key_event(EventType::KeyDown, VK_SHIFT);
        key_event(EventType::KeyDown, vk);
        // The text comes between press and release. For '!' the order is Shift down, '1' down,
        // text "!", '1' up, Shift up.
        Event text;
        text.type = EventType::Text;
        text.window = user::native_window(top_window());
        text.modifiers = modifiers_;
        text.text = kernel::ansi_to_utf8(std::string_view(&ch, 1));
        inject(text);
        key_event(EventType::KeyUp, vk);
        if (shifted) key_event(EventType::KeyUp, VK_SHIFT);
        // Settling after each character lets it open or close a window before top_window() picks
        // the target of the next one.
        settle();
    }
}

void Harness::desktop_event(EventType type, HWND hwnd) {
    Event e;
    e.type = type;
    // Window 0 stands for an event that belongs to no single window, as in end_session().
    e.window = hwnd ? user::native_window(hwnd) : 0;
    inject(e);
    settle();
}

void Harness::close_window(HWND hwnd) { desktop_event(EventType::CloseRequest, hwnd); }

void Harness::minimize_window(HWND hwnd) {
    // The display changes state before the event is queued, so a handler that asks the host
    // already finds the window minimized.
    host_.display().minimize(user::native_window(hwnd));
    desktop_event(EventType::Minimized, hwnd);
}

void Harness::restore_window(HWND hwnd) {
    host_.display().restore(user::native_window(hwnd));
    desktop_event(EventType::Restored, hwnd);
}

void Harness::end_session() { desktop_event(EventType::EndSession, 0); }

void Harness::drop_files(HWND hwnd, int x, int y, const std::vector<std::string>& host_paths) {
    Event e;
    if (!locate(hwnd, x, y, e.window, e.x, e.y)) {
        ADD_FAILURE() << "window " << hwnd << " is not on the screen";
        return;
    }
    e.type = EventType::Drop;
    e.files = host_paths;
    inject(e);
    settle();
}

// ---- Reading the screen ----

HWND Harness::top_window() const {
    // What the desktop shows on top; before anything is on screen, the active window.
    if (HWND shown = user::window_for_native(host_.display().top_window())) return shown;
    return GetActiveWindow();
}

std::string Harness::window_text(HWND hwnd) const {
    int length = GetWindowTextLength(hwnd);
    // The extra character is room for the terminating zero; the resize then cuts the string to
    // what was really copied.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(hwnd, text.data(), length + 1)));
    return text;
}

// Searches depth first, so a child's whole subtree comes before its next sibling. "&OK" is found
// both as "&OK" and as "OK"; 0 means no match.
HWND Harness::find_child_by_text(HWND parent, std::string_view text) const {
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        std::string own = window_text(w);
        if (own == text || without_mnemonics(own) == text) return w;
        if (HWND found = find_child_by_text(w, text)) return found;
    }
    return 0;
}

std::string Harness::describe(HWND hwnd) const {
    if (!hwnd) return "no window";
    std::string out = "\"";
    out += window_text(hwnd);
    out += "\" [";
    bool first = true;
    // A std::function, because the lambda calls itself by name. Children without text are not
    // listed but still searched, giving for example "Open" ["OK", "Cancel"].
    std::function<void(HWND)> children = [&](HWND parent) {
        for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            std::string text = window_text(w);
            if (!text.empty() && IsWindowVisible(w)) {
                out += (first ? "\"" : ", \"") + text + "\"";
                first = false;
            }
            children(w);
        }
    };
    children(hwnd);
    return out + "]";
}

host::Image Harness::screenshot(HWND hwnd) const {
    const host::headless::HeadlessWindow* w = host_.display().window(user::native_window(hwnd));
    if (!w) return {};
    if (is_top_level(hwnd)) return w->screen;
    // A child: its window rectangle, border included, placed by its client origin.
    host::NativeWindow native;
    POINT content;
    user::client_to_content(hwnd, {0, 0}, native, content);
    POINT client{0, 0};
    ClientToScreen(hwnd, &client);
    RECT r;
    GetWindowRect(hwnd, &r);
    // The border lies outside the client area, so the difference is zero or negative: a client
    // origin at 20 with a border of 2 gives x0 = 18.
    int x0 = content.x + (r.left - client.x), y0 = content.y + (r.top - client.y);
    // The far edges are worked out before x0 and y0 are raised to 0, so a part beyond the left or
    // top is cut off, not shifted: x0 = -5 and width 50 give columns 0 to 44.
    int x1 = std::min(x0 + (r.right - r.left), w->width), y1 = std::min(y0 + (r.bottom - r.top), w->height);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    host::Image part;
    if (x1 <= x0 || y1 <= y0) return part;
    part.width = x1 - x0;
    part.height = y1 - y0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) part.pixels.push_back(w->screen.at(x, y));
    return part;
}

bool Harness::save_png(const host::Image& image, const std::string& path) { return gdi::write_png(path, image); }

}  // namespace platform::harness
