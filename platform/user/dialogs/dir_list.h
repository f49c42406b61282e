// The window manager's directory listings: DlgDirList and DlgDirSelect for list
// boxes and combo boxes. They change the current drive and directory, have the
// control fill itself (LB_DIR / CB_DIR, so any list box or combo box serves),
// and write the current directory into a static text, shortened with "..." to
// the static's width in its own font.
//
// The entries themselves come from platform/dos/listing.h; this does not read
// directories.
#pragma once

#include "platform/types.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform::user {

class DirectoryList {
public:
    // The messages of the control kind a listing goes into.
    struct Messages {
        UINT reset, dir, get_cursel, get_text_len, get_text;
        LRESULT error;
    };
    static const Messages list_box;
    static const Messages combo_box;

    explicit DirectoryList(const Messages& messages) : messages_(messages) {}

    // DlgDirList: 0 (and nothing changed) when the directory part of `spec`
    // cannot be made current or the text is longer than 79 characters.
    int list(HWND dialog, char* spec, int control_id, int static_id, UINT attributes) const;
    // DlgDirSelect: the selected entry's name into `buffer` (a directory with
    // a trailing '\', a drive as "c:"); TRUE for a directory or a drive.
    BOOL select(HWND dialog, char* buffer, int control_id) const;

private:
    void show_directory(HWND dialog, int static_id) const;
    Messages messages_;
};

// A path shortened to fit `width` as measured by `measure`: the root, "...",
// and as many of the last components as fit ("c:\...\midi\old"). The last
// component is always kept whole.
std::string fit_path(const std::string& path, const std::function<int(std::string_view)>& measure, int width);

}  // namespace platform::user
