// What the menu tests share: a menu resource with popups, separators, mnemonics,
// tab-aligned parts, grayed and checked items; a window class that records the
// menu messages and lets a test answer WM_INITMENUPOPUP; and a picture of the
// screen around a window with its open popups.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "harness/harness.h"
#include "platform/kernel/resources.h"
#include "platform/user.h"

namespace menu_test {

enum Command : UINT {
    kOpen = 101,
    kSave = 102,
    kExit = 103,
    kPlay = 201,
    kPause = 202,
    kQueue = 203,
    kLoop = 204,
    kAbout = 301,
};

inline const MENUITEMTEMPLATE kFile[] = {
    {MF_STRING, kOpen, "&Open...", nullptr, 0},
    {MF_STRING | MF_GRAYED, kSave, "&Save", nullptr, 0},
    {MF_SEPARATOR, 0, nullptr, nullptr, 0},
    {MF_STRING, kExit, "E&xit\tAlt-F4", nullptr, 0},
};
inline const MENUITEMTEMPLATE kControl[] = {
    {MF_STRING, kPlay, "&Play", nullptr, 0},
    {MF_STRING | MF_GRAYED, kPause, "P&ause", nullptr, 0},
    {MF_SEPARATOR, 0, nullptr, nullptr, 0},
    {MF_STRING, kQueue, "&Queue", nullptr, 0},
    {MF_STRING | MF_CHECKED, kLoop, "&Loop\tCtrl+L", nullptr, 0},
};
inline const MENUITEMTEMPLATE kHelp[] = {
    {MF_STRING, kAbout, "&About...", nullptr, 0},
};
inline const MENUITEMTEMPLATE kBar[] = {
    {MF_POPUP, 0, "&File", kFile, static_cast<int>(std::size(kFile))},
    {MF_POPUP, 0, "&Control", kControl, static_cast<int>(std::size(kControl))},
    {MF_POPUP, 0, "&Help", kHelp, static_cast<int>(std::size(kHelp))},
};
inline const MENUTEMPLATE kMenu = {"TestMenu", kBar, static_cast<int>(std::size(kBar))};

constexpr HINSTANCE kInstance = 0x7101;
inline const platform::kernel::Resource kResources[] = {
    {platform::kernel::ResourceType::Menu, "TestMenu", 0, &kMenu, 0},
    {platform::kernel::ResourceType::Menu, nullptr, 210, &kMenu, 0},
};

struct Logged {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The messages of the window under test, and a test's answer to WM_INITMENUPOPUP.
struct Recorder {
    std::vector<Logged> log;
    std::function<void(HMENU popup, LPARAM lParam)> on_init_popup;
    bool keep_alive_on_close = false;

    static Recorder& get() {
        static Recorder r;
        return r;
    }
    std::vector<Logged> of(UINT message) const {
        std::vector<Logged> out;
        for (const Logged& l : log)
            if (l.message == message) out.push_back(l);
        return out;
    }
    // The WM_COMMAND (or WM_SYSCOMMAND) identifiers received, in order.
    std::vector<UINT> commands(UINT message = WM_COMMAND) const {
        std::vector<UINT> out;
        for (const Logged& l : of(message)) out.push_back(l.wParam);
        return out;
    }
};

inline LRESULT recording_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder& r = Recorder::get();
    switch (message) {
        case WM_INITMENU:
        case WM_MENUSELECT:
        case WM_COMMAND:
        case WM_SYSCOMMAND:
        case WM_CLOSE:
        case WM_TIMER:
            r.log.push_back({message, wParam, lParam});
            break;
        default:
            break;
    }
    if (message == WM_INITMENUPOPUP) {
        r.log.push_back({message, wParam, lParam});
        if (r.on_init_popup) r.on_init_popup(wParam, lParam);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A key press, or typed text when text is set.
struct Key {
    int vk;
    int modifiers = 0;
    const char* text = nullptr;
};

inline void press(platform::harness::Harness& h, const Key& k) {
    if (k.text)
        h.type(k.text);
    else
        h.key(k.vk, k.modifiers);
}

// A harness with the test class, the menu resources and a fresh record.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::get() = Recorder{};
        platform::kernel::add_resources(kInstance, kResources, std::size(kResources));
        WNDCLASS wc{};
        wc.lpfnWndProc = recording_proc;
        wc.hInstance = kInstance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "MenuTestWindow";
        RegisterClass(&wc);
    }

    // A top-level window with the resource menu given by SetMenu.
    HWND make_window(DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE) {
        HWND hwnd = CreateWindow("MenuTestWindow", "Menus", style, 40, 30, 300, 120, 0, 0, kInstance, nullptr);
        SetMenu(hwnd, LoadMenu(kInstance, "TestMenu"));
        h.run_until_idle();
        return hwnd;
    }

    // A point of the bar, in client coordinates of the window (the bar lies above
    // the client area): the middle of the bar item at `position`.
    POINT bar_point(HWND hwnd, int position) const;

    // The open popup window on top of everything, 0 when none.
    HWND open_popup() const {
        HWND top = h.top_window();
        return top && (GetWindowLong(top, GWL_STYLE) & WS_POPUP) && !(GetWindowLong(top, GWL_STYLE) & WS_CAPTION) ? top
                                                                                                                  : 0;
    }

    // The middle of the popup's item at `position`, in the popup's client coordinates.
    static POINT item_point(HWND popup, int position);

    // The screen area of the window and everything shown over it, as one picture.
    platform::host::Image screen_around(HWND hwnd, int extra_width, int extra_height) const;

    platform::harness::Harness h;
};

}  // namespace menu_test
