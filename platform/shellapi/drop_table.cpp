/*
 * Turns files arriving from the host into WM_DROPFILES messages and answers the window's questions
 * about them. drop_at, open_in and send_to all end in post, which stores the paths under a handle;
 * query and point look that handle up until finish erases it.
 */
#include "platform/shellapi/drop_table.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/paths.h"
#include "platform/user/core/geometry.h"
#include "platform/user/core/window_manager.h"

namespace platform::shellapi {

namespace {

// Tries hwnd itself first, then climbs its parents; 0 when none accepts.
HWND accepting_window(HWND hwnd) {
    for (user::Window* w = user::find_window(hwnd); w; w = user::find_window(w->parent))
        if (w->accepts_files) return w->handle;
    return 0;
}

// An unnameable file gives an empty string rather than being left out, so count and indexes still
// match the host's list.
std::string dos_path_of(const std::string& host_path) {
    std::string dos;
    return dos::host_to_dos_path(host_path, dos) ? dos : std::string();
}

}  // namespace

void DropTable::drop_at(host::NativeWindow native, POINT content, const std::vector<std::string>& host_paths) {
    user::Window* top = user::find_window(user::window_for_native(native));
    if (!top || host_paths.empty()) return;
    // As a click there: a window that a modal dialog holds takes nothing.
    if (top->disabled_flag()) {
        MessageBeep(0);
        return;
    }
    // With the window's corner at (100, 50), content (20, 30) becomes (120, 80).
    const POINT screen{top->rect.left + content.x, top->rect.top + content.y};
    // A point the desktop could not tell lies off the window: the window itself.
    HWND under = user::window_manager().geometry().deepest_at(*top, screen);
    HWND target = accepting_window(under ? under : top->handle);
    if (!target) return;
    // Converted only now, because the receiver may be an ancestor of the window under the point.
    POINT client = screen;
    ScreenToClient(target, &client);
    post(target, host_paths, client);
}

void DropTable::open_in(HWND hwnd, const std::vector<std::string>& host_paths) {
    if (user::find_window(hwnd) && !host_paths.empty()) post(hwnd, host_paths, std::nullopt);
}

void DropTable::send_to(HWND hwnd, const std::vector<std::string>& host_paths) {
    if (user::find_window(hwnd) && !host_paths.empty()) post(hwnd, host_paths, std::nullopt, true);
}

void DropTable::post(HWND hwnd, const std::vector<std::string>& host_paths, std::optional<POINT> point, bool send) {
    const HDROP handle = free_handle();
    if (!handle) return;
    Drop drop;
    drop.point = point;
    std::transform(host_paths.begin(), host_paths.end(), std::back_inserter(drop.dos_paths), dos_path_of);
    // Stored before the message goes out: SendMessage runs the window's handler at once, and that
    // handler looks the handle up.
    drops_[handle] = std::move(drop);
    if (send) {
        SendMessage(hwnd, WM_DROPFILES, handle, 0);
    } else if (!PostMessage(hwnd, WM_DROPFILES, handle, 0)) {
        // No window will learn of this handle, so none could give it back.
        drops_.erase(handle);
    }
}

UINT DropTable::query(HDROP drop, UINT index, LPSTR buffer, UINT size) const {
    auto it = drops_.find(drop);
    if (it == drops_.end()) return 0;
    const std::vector<std::string>& paths = it->second.dos_paths;
    // Capped below 0xFFFF, the index that asks for the count.
    if (index == 0xFFFF) return static_cast<UINT>(std::min<size_t>(paths.size(), 0xFFFE));
    if (index >= paths.size()) return 0;
    const std::string& path = paths[index];
    if (!buffer) return static_cast<UINT>(path.size());
    // Must come before size - 1, which would wrap around for 0.
    if (size == 0) return 0;
    // A 12-character path in a buffer of 8 copies 7 characters and the zero byte, and returns 7; a
    // null buffer returns 12.
    const size_t n = std::min<size_t>(path.size(), size - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<UINT>(n);
}

// out is written only when the result is true.
bool DropTable::point(HDROP drop, POINT& out) const {
    auto it = drops_.find(drop);
    if (it == drops_.end() || !it->second.point) return false;
    out = *it->second.point;
    return true;
}

// An unknown handle erases nothing. A finished one may be given to the next drop.
void DropTable::finish(HDROP drop) { drops_.erase(drop); }

// Drops a window never gave back keep their handles; the lowest free one is
// taken, so handles stay small.
HDROP DropTable::free_handle() const {
    HDROP h = 1;
    // The map runs in ascending order, so the first mismatch is the lowest gap: with 1, 2 and 4 in
    // use, h stops at 3.
    for (const auto& [used, drop] : drops_) {
        if (used != h) break;
        ++h;
    }
    return h;
}

}  // namespace platform::shellapi
