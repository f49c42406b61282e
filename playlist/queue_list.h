// The play queue (list box 190): adding, removing and clearing entries.
#pragma once

#include "platform/types.h"

void AddToQueue(LPCSTR path);
void QueueAllFiles();
void RemoveQueueEntry();
void ClearQueue();
void MarkQueueUntitled(HWND window);
