/*
 * Hands out cursor and icon handles and turns them into host shapes or pixels. The constructor
 * fills the fixed cursor maps and draws the system icons, so both are ready before the first
 * lookup. Instance icons are decoded on request into the same handle table as the system ones,
 * where a flag keeps the system ones from being destroyed.
 */
#include "platform/user/core/cursor_table.h"

#include <cmath>
#include <cstdio>

#include "platform/gdi/image_files.h"
#include "platform/kernel/host_in_use.h"
#include "platform/kernel/resources.h"

namespace platform::user {

namespace {

constexpr int kIdcArrow = 32512;
constexpr int kIdcIBeam = 32513;
constexpr int kIdcWait = 32514;
constexpr int kIconSize = 32;

int resource_number(LPCSTR name) { return static_cast<int>(reinterpret_cast<uintptr_t>(name)); }

// The marks of the system icons, 5 by 7 cells, drawn three pixels to a cell.
struct Mark {
    int idi;
    uint32_t background;
    bool triangle;
    const char* rows[7];
};

const Mark kMarks[] = {
    {32512, 0x00FFFFFF, false, {".....", ".....", ".....", ".....", ".....", ".....", "....."}},  // application
    {32513, 0x00D00000, false, {"#...#", ".#.#.", "..#..", "..#..", ".#.#.", "#...#", "....."}},  // hand
    {32514, 0x000000C0, false, {".###.", "#...#", "...#.", "..#..", "..#..", ".....", "..#.."}},  // question
    {32515, 0x00FFD000, true, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},   // exclamation
    {32516, 0x000000C0, false, {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},  // asterisk
};

// Fills the background shape first and then stamps the mark over it; pixels outside the shape stay
// 0, fully transparent.
host::Image draw_mark(const Mark& m) {
    host::Image img;
    img.width = img.height = kIconSize;
    img.pixels.assign(kIconSize * kIconSize, 0);
    uint32_t ink = m.triangle ? 0x00000000 : 0x00FFFFFF;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            double cx = x + 0.5 - kIconSize / 2.0, cy = y + 0.5 - kIconSize / 2.0;
            // Distances run from the middle of the image to pixel centres. The triangle widens
            // downward: at y = 2 its half-width is 0.5, two pixels, and at y = 29 it is 15.35,
            // thirty pixels.
            bool inside = m.triangle ? (y >= 2 && y <= 29 && std::abs(cx) <= (y - 2) * 0.55 + 0.5)
                                     : cx * cx + cy * cy <= 15.0 * 15.0;
            // Replaces the disc test for this icon with a rectangle 28 wide and 24 high.
            if (m.idi == 32512) inside = x >= 2 && x < 30 && y >= 4 && y < 28;
            if (inside) img.pixels[y * kIconSize + x] = 0xFF000000u | m.background;
        }
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c) {
            if (m.rows[r][c] != '#') continue;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    img.pixels[(6 + r * 3 + dy + (m.triangle ? 2 : 0)) * kIconSize + 8 + c * 3 + dx] =
                        0xFF000000u | ink;
        }
    return img;
}

}  // namespace

CursorTable::CursorTable() {
    // Fixed handles that no icon handle collides with.
    system_cursors_ = {{kIdcArrow, 0x0010}, {kIdcIBeam, 0x0011}, {kIdcWait, 0x0012}};
    shapes_ = {
        {0x0010, host::CursorShape::Arrow}, {0x0011, host::CursorShape::IBeam}, {0x0012, host::CursorShape::Wait}};
    current_ = 0x0010;
    make_system_icons();
}

void CursorTable::make_system_icons() {
    for (const Mark& m : kMarks) {
        auto icon = std::make_shared<Icon>();
        icon->image = draw_mark(m);
        icon->system = true;
        system_icons_[m.idi] = icons_.add(icon);
    }
}

HCURSOR CursorTable::load_cursor(HINSTANCE instance, LPCSTR name) const {
    // The program has no cursors of its own; only the system's are known.
    if (instance || !IS_INTRESOURCE(name)) return 0;
    auto it = system_cursors_.find(resource_number(name));
    return it == system_cursors_.end() ? 0 : it->second;
}

// A handle with no shape, 0 included, still becomes current, but the display is not called.
HCURSOR CursorTable::set_cursor(HCURSOR cursor) {
    HCURSOR old = current_;
    if (cursor == old) return old;
    current_ = cursor;
    auto it = shapes_.find(cursor);
    if (it != shapes_.end())
        if (host::Display* d = kernel::host().display) d->set_cursor(it->second);
    return old;
}

HICON CursorTable::load_icon(HINSTANCE instance, LPCSTR name) {
    if (!instance) {
        if (!IS_INTRESOURCE(name)) return 0;
        auto it = system_icons_.find(resource_number(name));
        return it == system_icons_.end() ? 0 : it->second;
    }
    const kernel::Resource* r = kernel::find_resource(instance, kernel::ResourceType::Icon, name);
    if (!r || !r->data) return 0;
    // Each successful load makes a new icon with its own handle, even for a resource loaded
    // before.
    auto icon = std::make_shared<Icon>();
    if (!gdi::decode_ico(static_cast<const uint8_t*>(r->data), r->size, icon->image, kIconSize)) return 0;
    // The largest number gives "#65535", seven bytes with the terminator. For a string name this
    // text is ignored.
    char number[8];
    std::snprintf(number, sizeof number, "#%u", static_cast<unsigned>(resource_number(name)));
    icon->resource = IS_INTRESOURCE(name) ? number : name;
    return icons_.add(icon);
}

BOOL CursorTable::destroy_icon(HICON icon) {
    Icon* i = icons_.find(icon);
    // load_icon gives the same system handles to every caller, so no one caller may end them.
    if (!i || i->system) return FALSE;
    icons_.remove(icon);
    return TRUE;
}

std::string CursorTable::icon_resource(HICON icon) const {
    Icon* i = icons_.find(icon);
    return i ? i->resource : std::string();
}

// The pointer leads into the table's own icon, so it must not be kept after destroy_icon.
const host::Image* CursorTable::icon_image(HICON icon) const {
    Icon* i = icons_.find(icon);
    return i ? &i->image : nullptr;
}

}  // namespace platform::user
