/*
 * Works out which control of a dialog comes next by tab order, within a group or by mnemonic
 * letter. The list of children is taken once, at construction; styles, state and text are read
 * afresh at each question, so the searches pass over a control destroyed since. The circular
 * searches step by index modulo the list's length, and none of them moves the focus.
 */
#include "platform/user/core/dialog_navigation.h"

#include <string>

#include "platform/kernel/codepage.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

DWORD style_of(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? w->style : 0;
}

bool is_static_code(HWND control) { return (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) != 0; }

}  // namespace

DialogNavigation::DialogNavigation(HWND dialog) {
    if (find_window(dialog)) controls_ = window_manager().windows().children_of(dialog);
}

bool DialogNavigation::usable(HWND control) {
    Window* w = find_window(control);
    return w && w->visible_flag() && !w->disabled_flag();
}

char DialogNavigation::mnemonic_of(const char* text) {
    // In "Save && E&xit" the pair is skipped and 'x' is returned; a '&' at the end of the text
    // gives 0.
    for (const char* p = text; p && *p; ++p) {
        if (*p != '&') continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        return p[1] ? static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(p[1]))) : 0;
    }
    return 0;
}

int DialogNavigation::index_of(HWND control) const {
    for (size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] == control) return static_cast<int>(i);
    return -1;
}

HWND DialogNavigation::next_tab_item(HWND control, bool previous) const {
    int n = static_cast<int>(controls_.size());
    if (n == 0) return 0;
    int at = index_of(control);
    if (at < 0) at = previous ? 0 : n - 1;  // so that the first step lands on the last or first
    // Going back is n - 1 steps forward modulo n: with four controls, from 0, it visits 3, 2, 1
    // and last 0 itself.
    int step = previous ? n - 1 : 1;
    for (int k = 1; k <= n; ++k) {
        HWND c = controls_[static_cast<size_t>((at + step * k) % n)];
        if ((style_of(c) & WS_TABSTOP) && usable(c)) return c;
    }
    return 0;
}

// With WS_GROUP on controls 0 and 3 of five, control 1 gives 0 to 2 and control 4 gives 3 and 4.
std::vector<HWND> DialogNavigation::group_of(HWND control) const {
    int at = index_of(control);
    if (at < 0) return {};
    int start = at;
    while (start > 0 && !(style_of(controls_[static_cast<size_t>(start)]) & WS_GROUP)) --start;
    int end = at + 1;
    while (end < static_cast<int>(controls_.size()) && !(style_of(controls_[static_cast<size_t>(end)]) & WS_GROUP))
        ++end;
    return {controls_.begin() + start, controls_.begin() + end};
}

HWND DialogNavigation::next_group_item(HWND control, bool previous) const {
    std::vector<HWND> group = group_of(control);
    int n = static_cast<int>(group.size());
    int at = 0;
    while (at < n && group[static_cast<size_t>(at)] != control) ++at;
    if (at == n) return control;
    int step = previous ? n - 1 : 1;
    for (int k = 1; k < n; ++k) {
        HWND c = group[static_cast<size_t>((at + step * k) % n)];
        if (usable(c)) return c;
    }
    return control;
}

bool DialogNavigation::names_mnemonic(HWND control, unsigned char letter) const {
    Window* w = find_window(control);
    if (!w || !usable(control)) return false;
    // Only controls that use their text as a label count; an edit whose contents hold a '&' must
    // not answer to a letter.
    LRESULT code = SendMessage(control, WM_GETDLGCODE, 0, 0);
    bool labelled = code & (DLGC_STATIC | DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON);
    // A static that shows its '&'s literally names nothing.
    if (!labelled || ((code & DLGC_STATIC) && (w->style & SS_NOPREFIX) &&
                      ClassTable::same_name(w->window_class->name.c_str(), "STATIC")))
        return false;
    char buffer[256];
    GetWindowText(control, buffer, sizeof buffer);
    return mnemonic_of(buffer) == static_cast<char>(kernel::ansi_lower(letter));
}

// Does not wrap: a static with no usable control after it labels nothing.
HWND DialogNavigation::after_static(int index) const {
    for (size_t i = static_cast<size_t>(index) + 1; i < controls_.size(); ++i) {
        HWND c = controls_[i];
        if (usable(c) && !is_static_code(c)) return c;
    }
    return 0;
}

HWND DialogNavigation::mnemonic_target(HWND focus, unsigned char letter) const {
    int n = static_cast<int>(controls_.size());
    int at = index_of(focus);
    for (int k = 1; k <= n; ++k) {
        // With no focus in the list the search starts at 0; with the focus at 2 of five it visits
        // 3, 4, 0, 1 and 2.
        int i = ((at < 0 ? -1 : at) + k + n) % n;
        HWND c = controls_[static_cast<size_t>(i)];
        if (!names_mnemonic(c, letter)) continue;
        // The first match decides, even when it is a static that leads to no control.
        return is_static_code(c) ? after_static(i) : c;
    }
    return 0;
}

}  // namespace platform::user
