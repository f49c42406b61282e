// The Audio Files list, the type filter and the Filename field with its Queue
// command: what the typed text means (a file to queue, a directory or drive to
// change to, a pattern to list) is decided here.
//
// It does not keep the queue (playlist/queue_list.h) nor draw the directory
// and drive lists (browser/browser_items.h).
#pragma once

#include "platform/types.h"

int RefreshFileList();
void QueueFromFilenameField();
int EndsWithPathSeparator(LPCSTR text);
int HasWildcard(LPCSTR text);
int HasComma(LPCSTR text);
void OnFileListNotify(WORD notification);
void ChooseTypeFilter(int buttonId);
// The directory that the Audio Files list shows, as the prefix of a queue
// entry: the Directory field's text (the full current directory in lower case
// when the field shows it shortened), ending in one "\". FALSE when it cannot
// be formed within 79 characters.
BOOL BuildDirectoryPrefix(LPSTR prefix);
// Appends text to an 80-byte path buffer; FALSE, leaving it unchanged, when the
// result would pass 79 characters, since a cut path names another file.
BOOL AppendToPath(LPSTR path, LPCSTR text);
