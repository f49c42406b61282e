// The common dialogs' API: thin forwarders into platform::commdlg.
#include "platform/commdlg.h"

#include "platform/commdlg/commdlg_state.h"
#include "platform/commdlg/file_dialog.h"

using platform::commdlg::FileDialog;
using platform::commdlg::FileDialogKind;

// A null record returns before any FileDialog exists, so the extended error still tells of the
// dialog before it.
BOOL GetOpenFileName(OPENFILENAME* ofn) {
    if (!ofn) return FALSE;
    return FileDialog(*ofn, FileDialogKind::open).run();
}

BOOL GetSaveFileName(OPENFILENAME* ofn) {
    if (!ofn) return FALSE;
    return FileDialog(*ofn, FileDialogKind::save).run();
}

// Reading the code does not clear it.
DWORD CommDlgExtendedError() { return platform::commdlg::extended_error(); }
