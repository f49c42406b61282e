// What a person does with the browser half of the main window: typing into the
// Filename field, clicking and double-clicking list items, choosing a drive in
// the dropped Drives list; and reading the lists back.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "tests/support/sonatine_session.h"

namespace browser_test {

using sonatine_test::SonatineSession;

// The client point in the middle of a list item.
inline POINT ItemPoint(HWND list, int index) {
    RECT r{};
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline void ClickItem(SonatineSession& s, int id, int index) {
    const POINT p = ItemPoint(s.item(id), index);
    s.h.click(s.item(id), p.x, p.y);
}

inline void DoubleClickItem(SonatineSession& s, int id, int index) {
    const POINT p = ItemPoint(s.item(id), index);
    s.h.double_click(s.item(id), p.x, p.y);
}

struct DirItem {
    std::string text;
    WORD level;
    WORD kind;
    bool operator==(const DirItem&) const = default;
};

inline std::vector<DirItem> DirectoryItems(SonatineSession& s) {
    std::vector<DirItem> items;
    const std::vector<std::string> texts = s.list_items(IDC_DIRS);
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto data = static_cast<DWORD>(SendMessage(s.item(IDC_DIRS), LB_GETITEMDATA, static_cast<WPARAM>(i), 0));
        items.push_back({texts[i], LOWORD(data), HIWORD(data)});
    }
    return items;
}

inline std::ostream& operator<<(std::ostream& out, const DirItem& d) {
    return out << "{" << d.text << ", " << d.level << ", " << d.kind << "}";
}

// The current drive and directory as DOS reports them ("C:\MUSIC").
inline std::string CurrentDirectory() {
    char buffer[80] = "";
    return dos_getcwd(buffer, sizeof buffer) ? buffer : "";
}

inline std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A colour value as the screen holds it (0x00RRGGBB).
inline uint32_t ScreenRgb(COLORREF c) {
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr uint32_t kPureBlue = 0x0000FF;

}  // namespace browser_test
