#include "browser/file_list.h"

// The file list is not built yet: these entries do nothing.
int RefreshFileList() { return 0; }
void QueueFromFilenameField() {}
int EndsWithPathSeparator(LPCSTR) { return 0; }
int HasWildcard(LPCSTR) { return 0; }
int HasComma(LPCSTR) { return 0; }
void OnFileListNotify(WORD) {}
void ChooseTypeFilter(int) {}
