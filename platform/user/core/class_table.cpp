#include "platform/user/core/class_table.h"

#include <algorithm>

#include "platform/kernel/codepage.h"

namespace platform::user {

bool ClassTable::same_name(LPCSTR a, LPCSTR b) {
    for (;; ++a, ++b) {
        unsigned char ca = kernel::ansi_lower(static_cast<unsigned char>(*a));
        unsigned char cb = kernel::ansi_lower(static_cast<unsigned char>(*b));
        if (ca != cb) return false;
        if (ca == 0) return true;
    }
}

bool ClassTable::add(const WNDCLASS& wc, bool global) {
    if (!wc.lpszClassName || IS_INTRESOURCE(wc.lpszClassName) || !*wc.lpszClassName || !wc.lpfnWndProc) return false;
    if (wc.cbClsExtra < 0 || wc.cbWndExtra < 0 || find(wc.lpszClassName)) return false;
    auto c = std::make_shared<WindowClass>();
    c->name = wc.lpszClassName;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->class_extra = wc.cbClsExtra;
    c->window_extra = wc.cbWndExtra;
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) c->menu_name = wc.lpszMenuName;
    c->global = global;
    c->extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
    classes_.push_back(std::move(c));
    return true;
}

bool ClassTable::remove(LPCSTR name, HINSTANCE instance) {
    if (!name || IS_INTRESOURCE(name)) return false;
    auto it = std::find_if(classes_.begin(), classes_.end(), [&](const auto& c) {
        return same_name(c->name.c_str(), name) && (c->global || c->instance == instance);
    });
    // The table holds one reference; every window of the class holds another.
    if (it == classes_.end() || it->use_count() > 1) return false;
    classes_.erase(it);
    return true;
}

std::shared_ptr<WindowClass> ClassTable::find(LPCSTR name) const {
    if (!name || IS_INTRESOURCE(name)) return nullptr;
    for (const auto& c : classes_)
        if (same_name(c->name.c_str(), name)) return c;
    return nullptr;
}

}  // namespace platform::user
