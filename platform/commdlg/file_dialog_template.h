// The layout of the open and save dialogs: the File Name field over the list of
// matching files, the Directories tree with the current path above it, the type
// filters and the drives below, OK, Cancel and the Read Only box on the right.
// Tab order is template order. It holds no behaviour (FileDialog has it).
#pragma once

#include "platform/user.h"

namespace platform::commdlg {

enum FileDialogId {
    kNameLabel = 1090,
    kNameEdit = 1152,
    kFileList = 1120,
    kFolderLabel = 1093,
    kPathText = 1088,
    kFolderList = 1121,
    kTypeLabel = 1089,
    kTypeCombo = 1136,
    kDriveLabel = 1091,
    kDriveCombo = 1137,
    kReadOnly = 1040,
};

const DLGTEMPLATE& file_dialog_template();

}  // namespace platform::commdlg
