// The owner-drawn items of the Drives combo box and the Directories list: a
// 16 by 16 picture, indented by the item's level in the Directories list, then
// its text; the selection in the highlight colours and the focus rectangle.
// The pictures' pure blue background is drawn as transparent through a mask.
//
// It does not fill the lists (browser/drive_list.h, browser/directory_list.h).
#pragma once

#include "platform/user.h"

// The colour of the pictures drawn as transparent: pure blue.
constexpr COLORREF kTransparentColour = RGB(0, 0, 255);

// The item height of both lists, measured once with the font of `window`.
void MeasureBrowserItem(HWND window, MEASUREITEMSTRUCT* measure);
void DrawBrowserItem(const DRAWITEMSTRUCT* item, BOOL driveItem);
void DrawTransparentBitmap(HDC hdc, int x, int y, HBITMAP bitmap, COLORREF transparent);
