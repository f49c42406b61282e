// Cursors and icons by handle. The system cursors (arrow, wait, I-beam) and the
// system icons have fixed handles for the whole run; an instance's icons are
// decoded from its icon resources. The current cursor is shown by the host.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/host/host.h"
#include "platform/user.h"
#include "platform/user/core/handle_table.h"

namespace platform::user {

class CursorTable {
public:
    CursorTable();
    HCURSOR load_cursor(HINSTANCE instance, LPCSTR name) const;
    HCURSOR set_cursor(HCURSOR cursor);
    HCURSOR cursor() const { return current_; }

    HICON load_icon(HINSTANCE instance, LPCSTR name);
    BOOL destroy_icon(HICON icon);
    // The name of the resource that an instance's icon was loaded from ("#n" for a
    // numbered one); empty for a system icon or no such icon.
    std::string icon_resource(HICON icon) const;
    // The icon's pixels, alpha in the top byte; null for no such icon.
    const host::Image* icon_image(HICON icon) const;

private:
    struct Icon {
        host::Image image;
        bool system = false;
        std::string resource;
    };
    void make_system_icons();

    std::map<int, HCURSOR> system_cursors_;  // by IDC_* number
    std::map<HCURSOR, host::CursorShape> shapes_;
    HCURSOR current_ = 0;
    HandleTable<Icon> icons_{0x0100};
    std::map<int, HICON> system_icons_;  // by IDI_* number
};

}  // namespace platform::user
