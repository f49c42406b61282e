#include "dialogs/about_box.h"

// The About box is not built yet: this entry handles nothing.
BOOL ABOUTDLGPROC(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
