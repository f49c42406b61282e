// The play queue, list box 190 of the main window: adding one path, adding
// every file of the Audio Files list, removing the selected entry, removing
// all, and the queue caption that goes back to untitled with every change.
//
// The list box is the only store of the queue. None of this looks at or
// changes playback (player/queue_sequencing.h), nor reads or writes playlist
// files (playlist/playlist_file.h).
#pragma once

#include "platform/types.h"

// False, with a beep, when the queue is full.
BOOL AddToQueue(LPCSTR path);
void QueueAllFiles();
void RemoveQueueEntry();
void ClearQueue();
void MarkQueueUntitled(HWND window);
