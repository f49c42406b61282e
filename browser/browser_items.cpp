#include "browser/browser_items.h"

// The owner-drawn items are not built yet: these entries do nothing.
void MeasureBrowserItem(MEASUREITEMSTRUCT*) {}
void DrawBrowserItem(const DRAWITEMSTRUCT*, BOOL) {}
void DrawTransparentBitmap(HDC, int, int, HBITMAP, COLORREF) {}
