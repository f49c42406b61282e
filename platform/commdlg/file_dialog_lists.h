// The lists of a file dialog: the files matching the pattern (with the current
// path above the tree, through DlgDirList), the Directories tree, the type
// filters and the drives, and the owner-drawn items of the tree and the drives.
// It does not decide what a choice means (FileDialog does).
#pragma once

#include <string>
#include <vector>

#include "platform/commdlg/filter_list.h"
#include "platform/commdlg/folder_tree.h"
#include "platform/user.h"

namespace platform::commdlg {

class FileDialogLists {
public:
    explicit FileDialogLists(HWND dialog) : dialog_(dialog) {}

    // The files of the current directory matching `pattern`, the path, the
    // folder tree and the current drive's entry selected.
    void show(const std::string& pattern);
    void fill_drives();
    void fill_types(const std::vector<Filter>& filters, int selected);
    const FolderTree& tree() const { return tree_; }

    // WM_MEASUREITEM and WM_DRAWITEM of the tree and the drives.
    static void measure(HWND dialog, MEASUREITEMSTRUCT& item);
    static void draw(const DRAWITEMSTRUCT& item);

private:
    void fill_tree();
    void select_current_drive();
    static void draw_picture(const DRAWITEMSTRUCT& item, int x, int y);

    HWND dialog_;
    FolderTree tree_{"A:\\", {}};
};

}  // namespace platform::commdlg
