// The library's own faces for the OK and Cancel buttons (IDOK, IDCANCEL), drawn
// at the button's size in the library's 3-D style: a raised grey face with a
// green check mark over "OK" or a red cross over "Cancel". Pressed, the face
// sinks and its picture moves down and right; with the focus, a dotted
// rectangle surrounds the label; the default button has a heavier outline.
// Used when the dialog's instance supplies no bitmaps for the button.
#pragma once

#include "platform/types.h"

namespace platform::controls {

struct FaceState {
    bool pressed = false;
    bool focused = false;
    bool is_default = false;
    bool enabled = true;
    HFONT font = 0;
};

class LibraryFaces {
public:
    static bool has_face(int id);
    static void draw(HDC hdc, const RECT& r, int id, const FaceState& state);

private:
    static void frame(HDC hdc, const RECT& r, const FaceState& state, RECT& inside);
    static void check_mark(HDC hdc, const RECT& box, COLORREF colour);
    static void cross(HDC hdc, const RECT& box, COLORREF colour);
    static void label(HDC hdc, const RECT& area, const char* text, const FaceState& state);
};

}  // namespace platform::controls
