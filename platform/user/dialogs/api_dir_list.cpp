// DlgDirList and DlgDirSelect, and their combo-box forms, forwarding into
// DirectoryList.
#include "platform/user.h"
#include "platform/user/dialogs/dir_list.h"

using platform::user::DirectoryList;

// The DirectoryList is a temporary that lives for this one call, so nothing carries over from a
// listing to a later DlgDirSelect. The kind passed to its constructor is all that separates this
// from the combo-box form.
int DlgDirList(HWND dialog, LPSTR pathSpec, int listBoxId, int staticId, UINT attributes) {
    return DirectoryList(DirectoryList::list_box).list(dialog, pathSpec, listBoxId, staticId, attributes);
}

BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int listBoxId) {
    return DirectoryList(DirectoryList::list_box).select(dialog, buffer, listBoxId);
}

int DlgDirListComboBox(HWND dialog, LPSTR pathSpec, int comboId, int staticId, UINT attributes) {
    return DirectoryList(DirectoryList::combo_box).list(dialog, pathSpec, comboId, staticId, attributes);
}

// The buffer comes before the identifier here, while the listing calls take the identifier right
// after the path.
BOOL DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int comboId) {
    return DirectoryList(DirectoryList::combo_box).select(dialog, buffer, comboId);
}
