/*
 * Measures and paints the items of two owner-drawn controls with one set of routines, a flag
 * telling the combo box from the list box. Painting reads the item's text and data from the
 * control, takes the picture from the high word of the data and, for directories, the indent from
 * the low word. The text call fills the whole item first, and the picture is then laid over that
 * background. The item height is kept in shared player state, and the picture handles come from
 * there too.
 */
#include "browser/browser_items.h"

#include "browser/directory_list.h"
#include "browser/drive_list.h"
#include "platform/gdi.h"
#include "shell/player_state.h"

namespace {

// The raster operation DSPDxax: where the mask is white the pixel takes the
// brush colour, where it is black it keeps what is there.
constexpr DWORD kMaskedBrushRop = 0x00E20746;
constexpr int kTextGap = 4;
constexpr int kIndentStep = 4;
constexpr int kItemTextSize = 80;

// A window that reports no font is using the system font, so that one is measured instead. The
// font is selected only for the measurement, and the previous one goes back before the context is
// released.
int CharacterHeight(HWND window) {
    HFONT font = static_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0));
    if (font == 0) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    HDC hdc = GetDC(window);
    const HGDIOBJ previous = SelectObject(hdc, font);
    TEXTMETRIC metrics;
    GetTextMetrics(hdc, &metrics);
    SelectObject(hdc, previous);
    ReleaseDC(window, hdc);
    return metrics.tmHeight;
}

// A null bitmap gives an all-zero structure, so an item without a picture gets width 0 and its
// text moves left.
BITMAP BitmapSize(HBITMAP bitmap) {
    BITMAP info = {};
    if (bitmap != 0) GetObject(bitmap, sizeof(info), &info);
    return info;
}

// The range check keeps an unexpected kind from indexing outside the array; such a kind has no
// picture. A CD-ROM, kind 5, takes entry 5 - 2 = 3.
HBITMAP DrivePicture(WORD kind) {
    return kind >= kDriveRemovable && kind <= kDriveRamDisk ? driveBitmaps[kind - kDriveRemovable] : 0;
}

HBITMAP FolderPicture(WORD kind) {
    return kind >= kFolderSubdirectory && kind <= kFolderCurrent ? folderBitmaps[kind - kFolderSubdirectory] : 0;
}

// Reads the item's text and data; FALSE when the text does not fit the buffer.
BOOL ReadItem(const DRAWITEMSTRUCT* item, BOOL driveItem, LPSTR text, DWORD& data) {
    const WPARAM index = static_cast<WPARAM>(item->itemID);
    const UINT lengthMessage = driveItem ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    const LRESULT length = SendMessage(item->hwndItem, lengthMessage, index, 0);
    // The length leaves out the ending zero, so 79 characters still fit the 80-byte buffer and 80
    // do not. A negative length is the control's error result.
    if (length < 0 || length >= kItemTextSize) return FALSE;
    SendMessage(item->hwndItem, driveItem ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
    data = driveItem ? static_cast<DWORD>(SendMessage(item->hwndItem, CB_GETITEMDATA, index, 0)) : item->itemData;
    return TRUE;
}

void DrawPictureAndText(const DRAWITEMSTRUCT* item, BOOL driveItem, LPCSTR text, DWORD data) {
    HDC hdc = item->hDC;
    const BOOL selected = (item->itemState & ODS_SELECTED) != 0;
    COLORREF savedText = 0;
    COLORREF savedBack = 0;
    if (selected) {
        savedText = SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        savedBack = SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
    }
    const HBITMAP picture = driveItem ? DrivePicture(HIWORD(data)) : FolderPicture(HIWORD(data));
    // The root, level 0, is indented by 4 pixels and level 2 by (2 + 1) * 4 = 12.
    const int indent = driveItem ? 0 : (LOWORD(data) + 1) * kIndentStep;
    const int width = BitmapSize(picture).bmWidth;
    const RECT& r = item->rcItem;
    // The opaque flag paints the whole item rectangle in the background colour, so this has to
    // come before the picture, which it would otherwise wipe out.
    ExtTextOut(hdc, r.left + width + indent + kTextGap, r.top, ETO_OPAQUE, &r, text, static_cast<UINT>(lstrlen(text)),
               nullptr);
    DrawTransparentBitmap(hdc, r.left + indent, r.top, picture, kTransparentColour);
    // The colours go back only after the picture is drawn, because DrawTransparentBitmap reads the
    // context's background colour to fill the transparent parts.
    if (selected) {
        SetTextColor(hdc, savedText);
        SetBkColor(hdc, savedBack);
    }
}

}  // namespace

void MeasureBrowserItem(HWND window, MEASUREITEMSTRUCT* measure) {
    // A height of -1 means not measured yet. The first control to ask settles the value, and a
    // later call does not look at its own window's font.
    if (browserItemHeight == -1) {
        const int fontHeight = CharacterHeight(window);
        const int pictureHeight = BitmapSize(folderBitmaps[0]).bmHeight;
        browserItemHeight = static_cast<INT16>(pictureHeight > fontHeight ? pictureHeight : fontHeight);
    }
    measure->itemHeight = static_cast<UINT>(browserItemHeight);
}

void DrawBrowserItem(const DRAWITEMSTRUCT* item, BOOL driveItem) {
    if (item->itemID < 0) return;
    char text[kItemTextSize];
    DWORD data = 0;
    if (!ReadItem(item, driveItem, text, data)) return;
    if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) DrawPictureAndText(item, driveItem, text, data);
    // DrawFocusRect inverts pixels, so a second call on the same rectangle removes it. That is why
    // a focus change draws it whether the focus comes or goes, while an item just repainted needs
    // it again if it has the focus.
    if ((item->itemAction & ODA_FOCUS) || (item->itemState & ODS_FOCUS)) DrawFocusRect(item->hDC, &item->rcItem);
}

void DrawTransparentBitmap(HDC hdc, int x, int y, HBITMAP bitmap, COLORREF transparent) {
    if (bitmap == 0) return;
    const BITMAP size = BitmapSize(bitmap);
    const int w = size.bmWidth;
    const int h = size.bmHeight;

    HDC imageDC = CreateCompatibleDC(hdc);
    HDC maskDC = CreateCompatibleDC(hdc);
    // A fresh memory context holds a monochrome bitmap, so the mask is one too.
    HBITMAP mask = CreateCompatibleBitmap(maskDC, w, h);
    const HGDIOBJ oldImage = SelectObject(imageDC, bitmap);
    const HGDIOBJ oldMask = SelectObject(maskDC, mask);

    // Copying to monochrome turns the background colour white, all else black.
    const COLORREF imageBack = SetBkColor(imageDC, transparent);
    BitBlt(maskDC, 0, 0, w, h, imageDC, 0, 0, SRCCOPY);
    SetBkColor(imageDC, imageBack);

    // The picture goes down whole, background included; the mask step below then paints over the
    // background pixels only.
    BitBlt(hdc, x, y, w, h, imageDC, 0, 0, SRCCOPY);

    // The brush must be made before the background colour is set to white below, or the
    // transparent parts would come out white instead of matching the item.
    HBRUSH brush = CreateSolidBrush(GetBkColor(hdc));
    const HGDIOBJ oldBrush = SelectObject(hdc, brush);
    // Black text and white background map the mask to all-zero and all-one pixels.
    const COLORREF oldText = SetTextColor(hdc, RGB(0, 0, 0));
    const COLORREF oldBack = SetBkColor(hdc, RGB(255, 255, 255));
    BitBlt(hdc, x, y, w, h, maskDC, 0, 0, kMaskedBrushRop);

    SetTextColor(hdc, oldText);
    SetBkColor(hdc, oldBack);
    SelectObject(hdc, oldBrush);
    DeleteObject(brush);
    // A bitmap still selected into a context cannot be deleted, so both contexts get their old
    // ones back first. The picture itself belongs to the caller and is only deselected.
    SelectObject(imageDC, oldImage);
    SelectObject(maskDC, oldMask);
    DeleteDC(imageDC);
    DeleteDC(maskDC);
    DeleteObject(mask);
}
