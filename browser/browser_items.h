// Owner-drawn drive and directory items: picture, indent, text, selection
// colours and the focus rectangle.
#pragma once

#include "platform/user.h"

void MeasureBrowserItem(MEASUREITEMSTRUCT* measure);
void DrawBrowserItem(const DRAWITEMSTRUCT* item, BOOL driveItem);
void DrawTransparentBitmap(HDC hdc, int x, int y, HBITMAP bitmap, COLORREF transparent);
