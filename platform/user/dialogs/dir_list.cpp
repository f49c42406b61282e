/*
 * Carries out directory listings for dialogs by sending messages to a list box or combo box, with
 * a table of message numbers hiding the difference between the two. Listing splits a specification
 * into directory and pattern, makes the directory current, then lets the control fill itself from
 * there and shows the new directory in a label. Selecting reads the chosen line back and turns its
 * bracketed form into a path piece that can go in front of a pattern for the next listing.
 */
#include "platform/user/dialogs/dir_list.h"

#include "platform/dos/current_directory.h"
#include "platform/dos/paths.h"
#include "platform/gdi.h"
#include "platform/kernel/codepage.h"
#include "platform/user.h"

#include <cstring>
#include <vector>

namespace platform::user {

const DirectoryList::Messages DirectoryList::list_box = {LB_RESETCONTENT, LB_DIR,     LB_GETCURSEL,
                                                         LB_GETTEXTLEN,   LB_GETTEXT, LB_ERR};
const DirectoryList::Messages DirectoryList::combo_box = {CB_RESETCONTENT, CB_DIR,       CB_GETCURSEL,
                                                          CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_ERR};

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(c)));
    return text;
}

// The width of a text in a window's own font.
int text_width(HWND hwnd, std::string_view text) {
    const HDC dc = GetDC(hwnd);
    const auto font = static_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? SelectObject(dc, font) : 0;
    // GetTextExtent packs the width in the low word and the height in the high word. When the
    // window reports no font, the text is measured in the one the device context already has.
    const int width = LOWORD(GetTextExtent(dc, std::string(text).c_str(), static_cast<int>(text.size())));
    if (previous) SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    return width;
}

}  // namespace

int DirectoryList::list(HWND dialog, char* spec, int control_id, int static_id, UINT attributes) const {
    std::string text = spec ? spec : "";
    if (text.size() > dos::max_path_length) return 0;
    // The directory part keeps its separator: "c:\midi\*.mid" is cut at index 7 into "c:\midi\"
    // and "*.mid", and "a:*.txt" into "a:" and "*.txt". Without a separator the whole text is the
    // pattern and the current directory stays.
    const std::size_t cut = text.find_last_of("\\:");
    if (cut != std::string::npos &&
        !dos::current_directory().change_drive_and_directory(std::string_view(text).substr(0, cut + 1))) {
        return 0;
    }
    const std::string pattern = cut == std::string::npos ? text : text.substr(cut + 1);
    // The pattern is the tail of the caller's own text, so it fits where that text stood.
    if (spec) std::memcpy(spec, pattern.c_str(), pattern.size() + 1);
    if (control_id) {
        // The control fills itself, so that a sorted list box sorts what it is given.
        const HWND control = GetDlgItem(dialog, control_id);
        // A specification that ends in its directory, such as "c:\midi\", lists everything, while
        // the caller's text becomes empty rather than "*.*".
        const std::string listed = pattern.empty() ? "*.*" : pattern;
        SendMessage(control, messages_.reset, 0, 0);
        SendMessage(control, messages_.dir, static_cast<WPARAM>(attributes), reinterpret_cast<LPARAM>(listed.c_str()));
    }
    if (static_id) show_directory(dialog, static_id);
    return TRUE;
}

void DirectoryList::show_directory(HWND dialog, int static_id) const {
    const HWND label = GetDlgItem(dialog, static_id);
    auto& current = dos::current_directory();
    std::string path;
    if (!label || !current.text(current.drive(), path)) return;
    RECT client{};
    GetClientRect(label, &client);
    const auto measure = [label](std::string_view t) { return text_width(label, t); };
    // Lower-casing comes before fitting, so the width is measured on the letters that are shown.
    SetWindowText(label, fit_path(lower(path), measure, client.right - client.left).c_str());
}

BOOL DirectoryList::select(HWND dialog, char* buffer, int control_id) const {
    const HWND control = GetDlgItem(dialog, control_id);
    if (!control || !buffer) return FALSE;
    const LRESULT index = SendMessage(control, messages_.get_cursel, 0, 0);
    if (index == messages_.error) return FALSE;
    const LRESULT length = SendMessage(control, messages_.get_text_len, static_cast<WPARAM>(index), 0);
    if (length == messages_.error) return FALSE;
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(control, messages_.get_text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    std::string entry = text.data();
    BOOL special = FALSE;
    // A drive is tested first, since its line is bracketed like a directory's: "[-c-]" gives "c:",
    // "[midi]" gives "midi\". Any other line is a file name, copied as it is with FALSE.
    if (entry.size() == 5 && entry.compare(0, 2, "[-") == 0 && entry.compare(3, 2, "-]") == 0) {
        entry = std::string(1, entry[2]) + ":";
        special = TRUE;
    } else if (entry.size() > 2 && entry.front() == '[' && entry.back() == ']') {
        entry = entry.substr(1, entry.size() - 2) + "\\";
        special = TRUE;
    }
    std::memcpy(buffer, entry.c_str(), entry.size() + 1);
    return special;
}

}  // namespace platform::user
