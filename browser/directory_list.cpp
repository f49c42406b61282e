#include "browser/directory_list.h"

// The directory list is not built yet: these entries do nothing.
void FillDirectoryList(HWND, HWND, LPSTR) {}
void ChangeToClickedDirectory(HWND) {}
