// Files that the desktop hands the main window: dropped from the file manager,
// opened with Sonatine, or given to a second instance. Each file is queued; a
// directory, or a drive's root, gives the files whose extension the media
// services play, in the order a file manager shows them; a playlist file (*.pla)
// is loaded as by Open playlist. A file that no DOS path of at most 79
// characters names is refused with a beep, and the others are still taken.
#pragma once

#include "platform/shellapi.h"

// Takes every file of the drop, then gives the drop back.
void QueueDroppedFiles(HWND mainWindow, HDROP drop);
