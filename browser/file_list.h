// The Audio Files list, the type filter and the Filename field with its Queue
// command.
#pragma once

#include "platform/types.h"

int RefreshFileList();
void QueueFromFilenameField();
int EndsWithPathSeparator(LPCSTR text);
int HasWildcard(LPCSTR text);
int HasComma(LPCSTR text);
void OnFileListNotify(WORD notification);
void ChooseTypeFilter(int buttonId);
