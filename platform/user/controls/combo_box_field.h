// The looks of a drop-down combo box's field: a framed box with the selected
// item (in the highlight colours with a focus rectangle while the combo box has
// the focus, or drawn by the owner through WM_DRAWITEM with ODS_SELECTED |
// ODS_FOCUS), and the drop button at its right, pressed while the list is down.
// Colours come from WM_CTLCOLOR (CTLCOLOR_LISTBOX), as the list's do.
#pragma once

#include "platform/user.h"

namespace platform::user {

class ComboBox;

class ComboBoxField {
public:
    explicit ComboBoxField(const ComboBox& combo) : combo_(combo) {}

    void paint(HDC hdc) const;

private:
    void draw_button(HDC hdc) const;
    void draw_own_item(HDC hdc, HBRUSH brush, int index, const RECT& rect) const;
    void send_draw(HDC hdc, int index, const RECT& rect) const;

    const ComboBox& combo_;
};

}  // namespace platform::user
