// The drops in flight: each WM_DROPFILES carries a handle to the files of one
// drop, as DOS paths, until the window gives it back with DragFinish. It turns
// the host's paths into DOS paths and finds the window that takes the drop; it
// does not decide what a window does with the files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/shellapi.h"

namespace platform::shellapi {

class DropTable {
public:
    // The desktop dropped host files at a point of a host window's content: the
    // deepest window there that accepts files, or its nearest ancestor that does,
    // is posted WM_DROPFILES. Nothing happens when none accepts them; a disabled
    // window (the owner of a modal dialog) beeps.
    void drop_at(host::NativeWindow native, POINT content, const std::vector<std::string>& host_paths);
    // Files opened from outside any window (Open With, another instance): posted
    // to hwnd whether it accepts drops or not, with no point.
    void open_in(HWND hwnd, const std::vector<std::string>& host_paths);
    // The same, sent: hwnd has handled the files when it returns.
    void send_to(HWND hwnd, const std::vector<std::string>& host_paths);

    UINT query(HDROP drop, UINT index, LPSTR buffer, UINT size) const;
    bool point(HDROP drop, POINT& out) const;
    void finish(HDROP drop);
    size_t in_flight() const { return drops_.size(); }

private:
    struct Drop {
        std::vector<std::string> dos_paths;  // empty where no DOS path names the file
        std::optional<POINT> point;          // client coordinates of the receiver
    };

    void post(HWND hwnd, const std::vector<std::string>& host_paths, std::optional<POINT> point, bool send = false);
    HDROP free_handle() const;

    std::map<HDROP, Drop> drops_;
};

// The task's drops (shellapi_state.h).
DropTable& drops();

}  // namespace platform::shellapi
