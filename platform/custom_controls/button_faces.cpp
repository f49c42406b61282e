/*
 * Loads up to three bitmaps at offsets from one control identifier and copies the one that fits
 * the button's state to a DC. load fills the handles, choose picks among them for draw, and
 * release deletes them before a reload and on destruction.
 */
#include "platform/custom_controls/button_faces.h"

#include <initializer_list>

#include "platform/custom_controls.h"
#include "platform/gdi.h"
#include "platform/user.h"

namespace platform::controls {

ButtonFaces::~ButtonFaces() { release(); }

void ButtonFaces::release() {
    for (HBITMAP* b : {&normal_, &pressed_, &focused_}) {
        if (*b) DeleteObject(*b);
        *b = 0;
    }
}

void ButtonFaces::load(HINSTANCE instance, int id, bool picture) {
    release();
    normal_ = LoadBitmap(instance, MAKEINTRESOURCE(id + kFaceNormal));
    // Without a normal face the other two are not tried, so a true empty() means that no handle at
    // all is held.
    if (picture || !normal_) return;
    pressed_ = LoadBitmap(instance, MAKEINTRESOURCE(id + kFacePressed));
    focused_ = LoadBitmap(instance, MAKEINTRESOURCE(id + kFaceFocused));
}

SIZE ButtonFaces::size() const {
    BITMAP bm{};
    if (!normal_ || !GetObject(normal_, sizeof bm, &bm)) return {0, 0};
    return {bm.bmWidth, bm.bmHeight};
}

HBITMAP ButtonFaces::choose(bool pressed, bool focused) const {
    if (pressed && pressed_) return pressed_;
    // A pressed button that lacks a pressed bitmap shows the normal face, even while it has the
    // focus.
    if (focused && focused_ && !pressed) return focused_;
    return normal_;
}

void ButtonFaces::draw(HDC hdc, bool pressed, bool focused) const {
    HBITMAP face = choose(pressed, focused);
    if (!face) return;
    BITMAP bm{};
    GetObject(face, sizeof bm, &bm);
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, face);
    BitBlt(hdc, 0, 0, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

}  // namespace platform::controls
