// The LISTBOX class: a single-selection list of texts (or, owner-drawn, of items
// its parent draws), sorted as a file manager sorts (files listed by LB_DIR by
// their long names) or kept in the order given, scrolled by
// whole items with the window's vertical scroll bar, cut to a whole number of
// items unless LBS_NOINTEGRALHEIGHT. It answers the LB_* messages, selects with
// the mouse and the keyboard and tells its parent in WM_COMMAND (LBN_*).
//
// Owner-drawn items (LBS_OWNERDRAWFIXED) are measured once, while the control is
// created, and drawn through WM_DRAWITEM in the order described in
// list_box_painter.h. A combo box's dropped list is a list box too (class
// "ComboLBox"): it measures and draws as its combo box, and tells its combo box,
// not a parent, what happens to it. Drawing is ListBoxPainter's, input
// ListBoxInput's; this holds the state and the messages.
#pragma once

#include <memory>

#include "platform/user.h"
#include "platform/user/controls/control_basics.h"
#include "platform/user/controls/list_box_input.h"
#include "platform/user/controls/list_box_items.h"
#include "platform/user/core/window.h"

namespace platform::user {

inline constexpr const char* kComboListClassName = "ComboLBox";

// What a combo box's dropped list reports to its combo box.
class ComboListOwner {
public:
    virtual ~ComboListOwner() = default;
    // LBN_SELCHANGE, whether or not the list has LBS_NOTIFY.
    virtual void list_changed() = 0;
    // The mouse button went down outside the list (screen coordinates).
    virtual void list_pressed_outside(POINT screen) = 0;
    // The mouse button came up, over an item of the list or elsewhere.
    virtual void list_released(bool on_item) = 0;
};

class ListBox : public WindowData, public ControlBasics::Control {
public:
    static WNDCLASS window_class();
    // The dropped list of a combo box; CreateWindow's parameter is the combo box.
    static WNDCLASS combo_list_class();
    // The list box state of hwnd; null when hwnd is not a list box.
    static ListBox* of(HWND hwnd);
    // A combo box's dropped list names its combo box in lpCreateParams.
    ListBox(Window& w, const CREATESTRUCT& cs);
    // Every message, through control_proc.
    LRESULT handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd() const { return hwnd_; }
    const ListBoxItems& items() const { return items_; }
    int selection() const { return selection_; }
    int caret() const { return caret_; }
    int top() const { return top_; }
    int item_height() const { return item_height_; }
    bool focused() const { return basics_.focused(); }
    bool owner_drawn() const { return owner_draw_; }
    HFONT font() const { return basics_.font(); }
    // A combo box's dropped list: the combo box, else 0.
    HWND combo() const { return combo_; }
    ComboListOwner* combo_owner() const;

    // Who measures and draws the items, and with which identity.
    HWND draw_target() const;
    HWND identity() const { return combo_ ? combo_ : hwnd_; }
    UINT control_type() const { return combo_ ? ODT_COMBOBOX : ODT_LISTBOX; }
    WORD control_id() const;

    // Items that fit the client area whole (at least 1).
    int page() const;
    RECT item_rect(int index) const;  // client coordinates, above or below when not shown
    // The item under a client point's height; -1 below the last item.
    int item_at(int y) const;

    // Moves the selection (and the caret, unless clearing it) with the drawing
    // that belongs to it; LBN_SELCHANGE when `notify` and it changed.
    void select(int index, bool notify);
    void set_top(int index);
    void ensure_visible(int index);
    void send_notification(WORD code);

private:
    LRESULT handle_items(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    LRESULT handle_view(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    void paint(Window& w, HDC hdc, const RECT& update) override;
    void font_changed(Window& w, bool redraw) override;
    void focus_changed(Window& w, bool focused) override;
    LRESULT add(UINT message, WPARAM wParam, LPARAM lParam);
    // An item went in at `index`, making the list `count` long.
    void inserted(int index, int count);
    LRESULT remove(int index);
    void reset();
    LRESULT get_text(int index, LPSTR buffer) const;
    LRESULT text_length(int index) const;
    LRESULT find(int start, LPARAM key) const;
    LRESULT list_directory(UINT attributes, LPCSTR pattern);
    LRESULT item_rect_message(int index, RECT* out) const;
    LRESULT set_item_height(int height);
    void set_redraw(WPARAM on);
    void scroll(WPARAM code, int position);
    void sized();
    void fit_height();
    void changed_items();
    void update_scroll_bar();
    int max_top() const;
    int font_height() const;

    HWND hwnd_;
    HWND combo_ = 0;
    ListBoxItems items_;
    bool notify_;
    bool owner_draw_;
    bool integral_;
    int selection_ = -1;
    int caret_ = 0;
    int top_ = 0;
    int item_height_ = 16;
    ControlBasics basics_{{.font = true, .focus = true}};
    int wanted_client_height_ = -1;  // the height asked for, before cutting to whole items
    bool fitting_ = false;
    ListBoxInput input_{*this};
};

}  // namespace platform::user
