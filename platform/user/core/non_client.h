// Non-client bands of a window: areas inside the window's rectangle but outside
// its client area, which the window manager does not draw itself. The menu module
// puts the menu bar in a top band of a top-level window; a control may keep a
// band for its own scroll bar. The window manager keeps the client area inside
// the bands, asks the handler to paint them when they need it and hands it the
// mouse messages that land in them. A child's WS_BORDER line is the window
// manager's own and lies outside the bands.
#pragma once

#include <functional>
#include <memory>

#include "platform/user.h"

namespace platform::user {

class NonClientHandler {
public:
    virtual ~NonClientHandler() = default;
    // Draws the bands. hdc is a window DC: origin at the window's top-left corner
    // (inside a child's WS_BORDER line), clipped to the bands' visible pixels.
    virtual void paint(HWND hwnd, HDC hdc) = 0;
    // A mouse message (WM_LBUTTONDOWN, WM_MOUSEMOVE, ...) whose point, in window
    // coordinates, lies in a band; or any mouse message while the handler's window
    // holds the capture through capture_non_client().
    virtual void mouse(HWND, UINT /*message*/, POINT /*window_point*/) {}
    // The keyboard asks for the menu (SC_KEYMENU): character is 0 for Alt or F10
    // alone, else the mnemonic typed with Alt.
    virtual void key_menu(HWND, int /*character*/) {}
};

// Sets the widths of the bands (left, top, right, bottom in pixels) and their
// handler; the client area shrinks accordingly and the window receives WM_SIZE.
void set_non_client(HWND hwnd, const RECT& band, std::shared_ptr<NonClientHandler> handler);
// The top band alone (a menu bar), keeping the handler already set.
void set_non_client_top(HWND hwnd, int pixels);
RECT non_client_band(HWND hwnd);
NonClientHandler* non_client_handler(HWND hwnd);
// Asks for the bands to be drawn again at the next paint.
void redraw_non_client(HWND hwnd);
// While set, every mouse message of the window goes to its handler (a menu being
// tracked with the mouse button held). 0 ends it.
void capture_non_client(HWND hwnd);

// Called by CreateWindow for a top-level window given a menu handle, after the
// window exists and before WM_CREATE; the menu module installs it.
void set_menu_attacher(std::function<void(HWND hwnd, HMENU menu)> attach);

}  // namespace platform::user
