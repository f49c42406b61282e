// Drawing a list box: its own items (text on the WM_CTLCOLOR brush, the selected
// item in the highlight colours, the focus rectangle with DrawFocusRect), or the
// owner's through WM_DRAWITEM, in one protocol for both.
//
// The protocol is built for an owner that draws the focus rectangle by inverting
// it whenever the action has ODA_FOCUS or the state has ODS_FOCUS: every such
// message toggles the rectangle, and an ODA_DRAWENTIRE or ODA_SELECT message
// first repaints the item whole (which removes an old rectangle). So:
// - a paint draws each visible item ODA_DRAWENTIRE, with ODS_FOCUS on the caret
//   item while the list has the focus (an empty focused list: itemID -1,
//   ODA_FOCUS);
// - gaining or losing the focus is one ODA_FOCUS on the caret item (ODS_FOCUS
//   when gaining);
// - a selection change while focused first takes the rectangle away (ODA_FOCUS
//   without ODS_FOCUS), redraws the old and the new item ODA_SELECT without
//   ODS_FOCUS, and puts the rectangle back on the new caret item (ODA_FOCUS with
//   ODS_FOCUS). Unfocused, only the two ODA_SELECT messages are sent.
// An item whose pixels are waiting for a paint is not drawn at once: it joins
// the paint, which draws it whole. Nothing is drawn while the list cannot be
// seen or has WM_SETREDRAW off.
#pragma once

#include "platform/user.h"

namespace platform::user {

class ListBox;

class ListBoxPainter {
public:
    explicit ListBoxPainter(const ListBox& list) : list_(list) {}

    void paint(HDC hdc, const RECT& area) const;
    // The list gained or lost the focus (as list.focused() says now).
    void focus_changed() const;
    // While focused: the caret item's rectangle off (before the caret moves) or
    // on again (after).
    void hide_focus() const;
    void show_focus() const;
    // The item's selected state changed.
    void selection_changed(int index) const;

    UINT state_of(int index, bool with_focus) const;

private:
    // Draws at once, or adds the item to the pending paint.
    void refresh(int index, UINT action, UINT state) const;
    // hdc has the list's font and its WM_CTLCOLOR colours; brush is the answer.
    void draw(HDC hdc, HBRUSH brush, int index, UINT action, UINT state) const;
    void draw_own(HDC hdc, HBRUSH brush, int index, const RECT& rect, UINT action, UINT state) const;
    void send_draw(HDC hdc, int index, const RECT& rect, UINT action, UINT state) const;
    HBRUSH prepare(HDC hdc) const;
    bool can_draw() const;

    const ListBox& list_;
};

}  // namespace platform::user
