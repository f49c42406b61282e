#include "playlist/queue_list.h"

// The queue operations are not built yet: these entries do nothing.
void AddToQueue(LPCSTR) {}
void QueueAllFiles() {}
void RemoveQueueEntry() {}
void ClearQueue() {}
void MarkQueueUntitled(HWND) {}
