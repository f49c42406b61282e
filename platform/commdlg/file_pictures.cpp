/*
 * Draws the small pictures of the folder tree and the drive list from text maps, one letter for
 * each pixel. draw_folder and draw_drive choose a map, and draw_map sets its pixels one by one,
 * skipping the dots so that the background painted by FileDialogLists::draw shows through. It
 * creates no GDI objects, so there is nothing to free.
 */
#include "platform/commdlg/file_pictures.h"

#include "platform/gdi.h"

namespace platform::commdlg {

namespace {

using Map = const char* const[FilePictures::height];

// '.' is transparent; every other letter is a colour of colour_of.
Map kClosedFolder = {
    "..kkkkk.........", ".kYYYYYk........", "kkkkkkkkkkkkkk..", "kYYYYYYYYYYYYk..",
    "kYyyyyyyyyyyyk..", "kYyyyyyyyyyyyk..", "kYyyyyyyyyyyyk..", "kYyyyyyyyyyyyk..",
    "kYyyyyyyyyyyyk..", "kYyyyyyyyyyyyk..", "kkkkkkkkkkkkkk..", "................",
};
// A map needs FilePictures::height rows of FilePictures::width letters, because draw_map counts by
// these constants and does not look for the end of a row.
Map kOpenFolder = {
    "..kkkkk.........", ".kYYYYYk........", "kYyyyyyykkkkk...", "kYyyyyyyyyyyk...",
    "kYykkkkkkkkkkkkk", "kYkYYYYYYYYYYYk.", "kykYyyyyyyyyyk..", "kkYyyyyyyyyyyk..",
    "kkYyyyyyyyyyk...", "kYyyyyyyyyyyk...", "kkkkkkkkkkkk....", "................",
};
Map kFloppy = {
    "................", "................", "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwwk",
    "kwlllllllllllllk", "kwllkkkkkkkkllgk", "kwllllllllllllgk", "kwllllllllllGlgk",
    "kwlllllllllllggk", "kggggggggggggggk", "kkkkkkkkkkkkkkkk", "................",
};
// Serves also for drive kinds that have no case in draw_drive.
Map kHardDisk = {
    "................", "................", "..kkkkkkkkkkkk..", ".kwwwwwwwwwwwgk.",
    "kwllllllllllllgk", "kwllllllllllllgk", "kwllllllllllGlgk", "kwlllllllllllggk",
    "kggggggggggggggk", "kkkkkkkkkkkkkkkk", "................", "................",
};
Map kNetwork = {
    "..kkkkkkkkkkkk..", ".kwwwwwwwwwwwgk.", "kwllllllllllllgk", "kwllllllllllGlgk",
    "kggggggggggggggk", "kkkkkkkkkkkkkkkk", ".......kk.......", ".......kk.......",
    "kkkkkkkkkkkkkkkk", "................", "................", "................",
};
// The dots in the middle leave a hole through which the item's background shows, highlighted or
// not.
Map kCdrom = {
    "................", ".....kkkkkk.....", "...kkwwwwllkk...", "..kwwwwwwlllgk..",
    ".kwwwwwkklllggk.", ".kwwwwk..klllgk.", ".kwwwwk..klllgk.", ".kwwwwwkklllggk.",
    "..kwwwlllllggk..", "...kkllllggkk...", ".....kkkkkk.....", "................",
};
// The only map that uses b, which colour_of answers in its default case.
Map kRamDisk = {
    "................", "..k.k.k.k.k.k...", ".kkkkkkkkkkkkk..", ".kbbbbbbbbbbbk..",
    ".kbwbbbbbbbbbk..", ".kbbbbbbbbbbbk..", ".kbbbbbbbbbbbk..", ".kkkkkkkkkkkkk..",
    "..k.k.k.k.k.k...", "................", "................", "................",
};

// A letter without a case comes out dark blue like b, so a new colour needs a case of its own. The
// dot does not get here, as draw_map skips it.
COLORREF colour_of(char c) {
    switch (c) {
        case 'k':
            return RGB(0, 0, 0);
        case 'w':
            return RGB(255, 255, 255);
        case 'l':
            return RGB(192, 192, 192);
        case 'g':
            return RGB(128, 128, 128);
        case 'Y':
            return RGB(255, 255, 128);
        case 'y':
            return RGB(192, 192, 0);
        case 'G':
            return RGB(0, 255, 0);
        default:
            return RGB(0, 0, 128);  // 'b'
    }
}

// The point x, y is the top left pixel: with 10, 20, the letter in row 3, column 5 lands at 15,
// 23.
void draw_map(HDC hdc, int x, int y, const char* const* map) {
    for (int row = 0; row < FilePictures::height; ++row)
        for (int col = 0; col < FilePictures::width; ++col)
            if (char c = map[row][col]; c != '.') SetPixel(hdc, x + col, y + row, colour_of(c));
}

}  // namespace

void FilePictures::draw_folder(HDC hdc, int x, int y, bool open) {
    draw_map(hdc, x, y, open ? kOpenFolder : kClosedFolder);
}

void FilePictures::draw_drive(HDC hdc, int x, int y, dos::DriveKind kind) {
    switch (kind) {
        case dos::DriveKind::removable:
            draw_map(hdc, x, y, kFloppy);
            break;
        case dos::DriveKind::remote:
            draw_map(hdc, x, y, kNetwork);
            break;
        case dos::DriveKind::cdrom:
            draw_map(hdc, x, y, kCdrom);
            break;
        case dos::DriveKind::ramdisk:
            draw_map(hdc, x, y, kRamDisk);
            break;
        // Any kind without a case above gets the hard disk, so a drive is not left without a
        // picture.
        default:
            draw_map(hdc, x, y, kHardDisk);
            break;
    }
}

}  // namespace platform::commdlg
