// The COMBOBOX class, drop-down list kind (CBS_DROPDOWNLIST): a field showing
// the selected item, with a button that drops the list down below it. The list
// is a list box of class "ComboLBox" inside a borderless popup window above the
// dialog, as high as the template asked for minus the field; the CB_* messages
// are the list's LB_* ones. Owner-drawn combo boxes (CBS_OWNERDRAWFIXED) measure
// the field (itemID -1) and the items (itemID 0) while they are created, and draw
// both through WM_DRAWITEM with ODT_COMBOBOX and the combo box as the control.
//
// The selection a person makes in the dropped list counts when it is closed by
// a click on an item, Enter, F4 or Alt+Down/Up: CBN_SELCHANGE then, if it
// differs from the selection before. Escape, a click outside or losing the focus
// puts the old selection back. With the list closed, the arrow keys and letters
// change the selection at once, with CBN_SELCHANGE. The field's looks are
// ComboBoxField's.
#pragma once

#include "platform/user.h"
#include "platform/user/controls/control_basics.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/core/window.h"

namespace platform::user {

inline constexpr const char* kComboDropClassName = "#ComboDrop";

class ComboBox : public WindowData, public ComboListOwner, public ControlBasics::Control {
public:
    static WNDCLASS window_class();
    // The popup window that holds the dropped list.
    static WNDCLASS drop_class();

    HWND hwnd() const { return hwnd_; }
    HWND list() const { return list_; }
    bool dropped() const { return dropped_; }
    bool focused() const { return basics_.focused(); }
    bool owner_drawn() const { return owner_draw_; }
    HFONT font() const { return basics_.font(); }
    int selection() const;
    int field_height() const;
    RECT text_rect() const;
    RECT button_rect() const;

    void list_changed() override;
    void list_pressed_outside(POINT screen) override;
    void list_released(bool on_item) override;

    // Makes the dropped list; without it the creation fails.
    ComboBox(Window& w, const CREATESTRUCT& cs);
    // Every message, through control_proc.
    LRESULT handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void paint(Window& w, HDC hdc, const RECT& update) override;
    void font_changed(Window& w, bool redraw) override;
    void focus_changed(Window& w, bool focused) override;
    bool forward(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    LRESULT dialog_code(LPARAM lParam) const;
    LRESULT get_text(WPARAM size, LPSTR buffer) const;
    void key_down(WPARAM key, LPARAM lParam);
    void button_down();
    void drop();
    void close(bool keep);
    void raise_frame();
    void toggle();
    RECT drop_rect() const;
    void fit_field();
    void announce();
    void notify(WORD code);
    void redraw_field();

    HWND hwnd_;
    HWND frame_ = 0;
    HWND list_ = 0;
    bool owner_draw_;
    int requested_height_;  // the template's height: field and dropped list
    int field_item_height_ = 16;
    ControlBasics basics_{{.font = true, .focus = true}};
    bool dropped_ = false;
    int drop_selection_ = -1;  // to put back when the dropped list is cancelled
    int announced_ = -1;       // the selection the parent knows of
};

}  // namespace platform::user
