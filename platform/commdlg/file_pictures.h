// The small pictures of a file dialog's owner-drawn lists: open and closed
// folders in the Directories list, and a picture for each drive kind in the
// Drives box. They are drawn pixel by pixel from maps held here, so the
// dialogs need no bitmap resources of the program. Transparent pixels are left
// as they are: draw the item's background first.
#pragma once

#include "platform/dos/drives.h"
#include "platform/types.h"

namespace platform::commdlg {

class FilePictures {
public:
    static constexpr int width = 16;
    static constexpr int height = 12;

    static void draw_folder(HDC hdc, int x, int y, bool open);
    static void draw_drive(HDC hdc, int x, int y, dos::DriveKind kind);
};

}  // namespace platform::commdlg
