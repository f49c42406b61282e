// Fuzz target for the dialog template reader: a template made of the input's
// bytes (any styles, positions, sizes, fonts, classes and texts, known or not)
// either makes a dialog with at most its items as children, or none. Nothing may
// crash, and destroying the dialog leaves no window behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/platform.h"
#include "platform/user.h"

namespace {

// Reads the input as a stream of choices; past its end every choice is 0.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint32_t next(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | (at_ < size_ ? data_[at_++] : 0);
        return value;
    }
    int coordinate() { return static_cast<int16_t>(next(2)); }
    std::string text() {
        std::string s;
        for (uint32_t n = next(1) % 100; n > 0 && at_ < size_; --n) s += static_cast<char>(next(1));
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

const char* const kClasses[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR", "", "NoSuchClass"};

BOOL accept_all(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One task for the run, as a program has: every template's fonts, windows
    // and menus come and go in it.
    static platform::Platform platform;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Choices in(data, size);
    std::vector<std::string> texts;
    texts.reserve(64);
    auto keep = [&](std::string s) -> const char* { return texts.emplace_back(std::move(s)).c_str(); };

    std::vector<DLGITEMTEMPLATE> items(in.next(1) % 24);
    for (auto& item : items) {
        item.x = in.coordinate();
        item.y = in.coordinate();
        item.cx = in.coordinate();
        item.cy = in.coordinate();
        item.id = static_cast<int>(in.next(2));
        item.style = in.next(4);
        const uint32_t cls = in.next(1) % 8;
        item.className = cls == 7 ? keep(in.text()) : kClasses[cls];
        item.text = in.next(1) % 5 == 0 ? nullptr : keep(in.text());
    }
    DLGTEMPLATE tmpl{};
    tmpl.style = in.next(4) & ~(WS_CHILD | DS_SYSMODAL);
    tmpl.x = in.coordinate();
    tmpl.y = in.coordinate();
    tmpl.cx = in.coordinate();
    tmpl.cy = in.coordinate();
    tmpl.menuName = in.next(1) % 4 == 0 ? keep(in.text()) : nullptr;
    tmpl.caption = keep(in.text());
    tmpl.fontFace = in.next(1) % 2 ? keep(in.text()) : nullptr;
    tmpl.fontPointSize = static_cast<int16_t>(in.next(2));
    tmpl.items = items.data();
    tmpl.itemCount = static_cast<int>(items.size());

    platform::harness::Harness harness;
    HWND dialog = CreateDialogIndirect(0, &tmpl, 0, accept_all);
    if (dialog != 0) {
        harness.run_until_idle();
        int children = 0;
        for (HWND child = GetWindow(dialog, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) ++children;
        if (children > tmpl.itemCount) std::abort();
        DestroyWindow(dialog);
        if (IsWindow(dialog)) std::abort();
    }
    return 0;
}
