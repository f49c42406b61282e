// The face bitmaps of one "CustBtn", loaded from the resources of the instance
// that made the button (its dialog's) by the control identifier: id + 1000
// normal, + 3000 pressed, + 5000 with the focus (kFace* in platform/controls.h).
// A state without its own bitmap shows the normal one. Owns the bitmaps.
#pragma once

#include "platform/types.h"

namespace platform::controls {

class ButtonFaces {
public:
    ButtonFaces() = default;
    ~ButtonFaces();
    ButtonFaces(const ButtonFaces&) = delete;
    ButtonFaces& operator=(const ButtonFaces&) = delete;

    // A picture has only its normal face.
    void load(HINSTANCE instance, int id, bool picture);
    bool empty() const { return normal_ == 0; }
    // The size of the normal face; 0 x 0 when there is none.
    SIZE size() const;
    HBITMAP choose(bool pressed, bool focused) const;
    // Copies the face to (0, 0) of hdc.
    void draw(HDC hdc, bool pressed, bool focused) const;

private:
    void release();

    HBITMAP normal_ = 0;
    HBITMAP pressed_ = 0;
    HBITMAP focused_ = 0;
};

}  // namespace platform::controls
