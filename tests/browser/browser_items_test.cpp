// How the drive and directory items look: their height, the indents of picture
// and text, the pictures' transparent background, the selection colours, the
// focus rectangle, and golden screenshots of both lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "browser/browser_items.h"
#include "browser/directory_list.h"
#include "browser/drive_list.h"
#include "platform/gdi.h"
#include "tests/browser/browser_fixture.h"

namespace {

using browser_test::kPureBlue;
using browser_test::ScreenRgb;
using browser_test::SonatineSession;
using platform::host::Image;

// A picture's pixels, read back through a memory context.
struct Picture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    // Pixels lie row by row: with a width of 16, the point (3, 2) is element 2 * 16 + 3 = 35.
    COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

Picture ReadPicture(HBITMAP bitmap) {
    Picture p;
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    p.width = info.bmWidth;
    p.height = info.bmHeight;
    HDC dc = CreateCompatibleDC(0);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.pixels.push_back(GetPixel(dc, x, y));
    // The bitmap belongs to the program and is only borrowed, so it is taken out of the context
    // before the context is deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    return p;
}

// A list's client area as the screen shows it.
struct ClientShot {
    Image image;
    int dx = 0, dy = 0;  // the client origin inside the image
    // Masks off the top byte, so that values compare equal to those of ScreenRgb. Coordinates are
    // client ones, as LB_GETITEMRECT gives them.
    uint32_t at(int x, int y) const { return image.at(x + dx, y + dy) & 0xFFFFFF; }
};

// The screenshot covers the whole window with its border. The offset is the client origin on the
// screen less the window's corner: a client area at (102, 52) in a window at (100, 50) gives dx =
// 2 and dy = 2.
ClientShot ShootClient(SonatineSession& s, HWND hwnd) {
    ClientShot shot;
    shot.image = s.h.screenshot(hwnd);
    RECT window;
    GetWindowRect(hwnd, &window);
    POINT client{0, 0};
    ClientToScreen(hwnd, &client);
    shot.dx = client.x - window.left;
    shot.dy = client.y - window.top;
    return shot;
}

int ExpectedItemHeight() {
    HDC dc = GetDC(hwndMain);
    // GetTextMetrics measures the font selected in the context, so the window's own font has to go
    // in first.
    const HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(SendMessage(hwndMain, WM_GETFONT, 0, 0)));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(hwndMain, dc);
    // The picture's 16 rows are the lower limit: a font 13 high gives 16, one 20 high gives 20.
    return std::max(tm.tmHeight, 16);
}

// The program started three levels down: c:\music\midi\old with two subdirectories.
class BrowserItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each call creates the missing parents as well, so two paths give the whole tree.
        for (const char* d : {"music\\midi\\old\\early", "music\\midi\\old\\late"})
            std::filesystem::create_directories(s.drives.host(d));
        // The directory is changed before the start because InitMainWindow builds the list from
        // the directory current at that time.
        ASSERT_EQ(dos_chdir("C:\\MUSIC\\MIDI\\OLD"), 0);
        s.start();
    }
    HWND dirs() const { return s.item(IDC_DIRS); }
    RECT item_rect(int index) const {
        RECT r{};
        SendMessage(dirs(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // Checks the picture of an item at x = left + indent against the bitmap,
    // its blue background replaced by `background`.
    void expect_picture(const ClientShot& shot, const RECT& r, int indent, HBITMAP bitmap, uint32_t background) {
        const Picture p = ReadPicture(bitmap);
        ASSERT_EQ(p.width, 16);
        // Mismatches are counted and checked once, so a wrong picture gives one failure and not
        // one for each of its pixels.
        int differing = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const uint32_t image = ScreenRgb(p.at(x, y));
                const uint32_t expected = image == kPureBlue ? background : image;
                if (shot.at(r.left + indent + x, r.top + y) != expected) ++differing;
            }
        EXPECT_EQ(differing, 0) << "picture at " << indent;
    }
    // The leftmost column of the item, from `from`, holding a pixel of colour `ink`.
    static int first_column_of(const ClientShot& shot, const RECT& r, int from, uint32_t ink) {
        // Columns form the outer loop, so the first hit is the leftmost one in whichever row it
        // lies. The result is relative to the item's left edge; -1 for no hit fails the callers'
        // lower limits.
        for (int x = r.left + from; x < r.right; ++x)
            for (int y = r.top; y < r.bottom; ++y)
                if (shot.at(x, y) == ink) return x - r.left;
        return -1;
    }

    SonatineSession s;
};

TEST_F(BrowserItemsTest, ItemsAreAsHighAsTheFontOrThePicture) {
    const int expected = ExpectedItemHeight();
    EXPECT_EQ(browserItemHeight, expected);
    EXPECT_EQ(SendMessage(dirs(), LB_GETITEMHEIGHT, 0, 0), expected);
    for (int id : {IDC_DIRS, IDC_DRIVES}) {
        // The height starts at 0 and the message is sent directly, so the value checked can only
        // come from the window's answer.
        MEASUREITEMSTRUCT m{id == IDC_DRIVES ? ODT_COMBOBOX : ODT_LISTBOX, static_cast<UINT>(id), 0, 50, 0, 0};
        SendMessage(hwndMain, WM_MEASUREITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&m));
        EXPECT_EQ(m.itemHeight, static_cast<UINT>(expected)) << id;
    }
}

TEST_F(BrowserItemsTest, DirectoryItemsAreIndentedByLevelWithTransparentPictures) {
    const ClientShot shot = ShootClient(s, dirs());
    const uint32_t white = 0xFFFFFF;
    const uint32_t highlight = ScreenRgb(GetSysColor(COLOR_HIGHLIGHT));
    const uint32_t highlightText = ScreenRgb(GetSysColor(COLOR_HIGHLIGHTTEXT));
    // Item 0 is the root, followed by music, midi and old, so the current directory is item 3 and
    // its two subdirectories are 4 and 5.
    ASSERT_EQ(SendMessage(dirs(), LB_GETCURSEL, 0, 0), 3);

    // Unselected: directories above (levels 1 and 2) and a subdirectory (level 4),
    // on white, in blue text.
    struct Case {
        int index;
        int indent;
        HBITMAP picture;
    };
    ASSERT_EQ(SendMessage(dirs(), LB_GETTOPINDEX, 0, 0), 1);  // scrolled as far as it goes
    // The indent is 4 pixels for each level plus 4: level 1 gives 8, level 2 gives 12 and level 4
    // gives 20.
    for (const Case& c : {Case{1, 8, folderBitmaps[1]}, Case{2, 12, folderBitmaps[1]}, Case{4, 20, folderBitmaps[0]}}) {
        SCOPED_TRACE(c.index);
        const RECT r = item_rect(c.index);
        expect_picture(shot, r, c.indent, c.picture, white);
        const int text = first_column_of(shot, r, 0, kPureBlue);
        // Text begins 20 pixels after the picture's left edge, that is 16 of picture and 4 of gap.
        // The 2 pixels of tolerance allow for blank columns at the left of the first letter.
        EXPECT_GE(text, c.indent + 20);
        EXPECT_LE(text, c.indent + 22);
    }

    // The current directory, three levels down and selected: picture at 16,
    // text at 36, the whole width in the highlight colours and no pure blue.
    const RECT r = item_rect(3);
    expect_picture(shot, r, 16, folderBitmaps[2], highlight);
    const int text = first_column_of(shot, r, 0, highlightText);
    EXPECT_GE(text, 36);
    EXPECT_LE(text, 38);
    int blue = 0, outside = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const uint32_t p = shot.at(x, y);
            blue += p == kPureBlue;
            // The picture has colours of its own, so its 16 by 16 square is left out; outside it
            // only the two highlight colours may appear.
            const bool inPicture = x - r.left >= 16 && x - r.left < 32 && y - r.top < 16;
            if (!inPicture && p != highlight && p != highlightText) ++outside;
        }
    EXPECT_EQ(blue, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(BrowserItemsTest, TheFocusRectangleComesAndGoesWithTheFocus) {
    const RECT r = item_rect(3);
    // Takes a new screenshot at each call and returns the pixels of item 3 row by row, so two
    // states can be compared as plain vectors.
    const auto rows = [&] {
        const ClientShot shot = ShootClient(s, dirs());
        std::vector<uint32_t> out;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) out.push_back(shot.at(x, y));
        return out;
    };
    const auto unfocused = rows();
    for (int i = 0; i < 5; ++i) s.h.key(VK_TAB);  // Pause, Stop, Skip, Audio Files, Directories
    ASSERT_EQ(GetFocus(), dirs());
    const auto focused = rows();
    EXPECT_NE(focused, unfocused);
    // The rectangle is drawn on the item's edges, not inside it.
    const auto edge = [&](const std::vector<uint32_t>& v, int x, int y) {
        // The vector starts at the item's corner, so x and y count from there and not from the
        // client origin.
        return v[static_cast<size_t>(y * (r.right - r.left) + x)];
    };
    int changedInside = 0, changedTop = 0;
    for (int y = 0; y < r.bottom - r.top; ++y)
        for (int x = 0; x < r.right - r.left; ++x) {
            const bool border = y == 0 || x == 0 || y == r.bottom - r.top - 1 || x == r.right - r.left - 1;
            const bool changed = edge(focused, x, y) != edge(unfocused, x, y);
            if (!border && changed) ++changedInside;
            if (y == 0 && changed) ++changedTop;
        }
    EXPECT_EQ(changedInside, 0);
    // A focus rectangle is dotted and leaves part of the row as it was, so a third of the width is
    // asked for: over 40 changed pixels in an item 120 wide.
    EXPECT_GT(changedTop, (r.right - r.left) / 3);

    s.h.key(VK_TAB);
    ASSERT_NE(GetFocus(), dirs());
    EXPECT_EQ(rows(), unfocused);
    // Bringing the focus back by another way has to give the same pixels as the first time, which
    // shows that no remains of the rectangle pile up.
    s.h.click_center(s.item(IDC_FILES));
    s.h.key(VK_TAB);
    ASSERT_EQ(GetFocus(), dirs());
    EXPECT_EQ(rows(), focused);
}

TEST_F(BrowserItemsTest, NoItemDrawsNothing) {
    // The window's context serves only as the model for the memory context and bitmap, so it is
    // released as soon as both exist.
    HDC screen = GetDC(hwndMain);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 40, 20);
    ReleaseDC(hwndMain, screen);
    const HGDIOBJ old = SelectObject(dc, target);
    RECT all{0, 0, 40, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (int id : {IDC_DIRS, IDC_DRIVES}) {
        // An item number of -1 means that the list has no item to draw, though it may have the
        // focus. The message must still be answered with 1 while the white surface stays
        // untouched.
        DRAWITEMSTRUCT d{id == IDC_DRIVES ? ODT_COMBOBOX : ODT_LISTBOX,
                         static_cast<UINT>(id),
                         -1,
                         ODA_DRAWENTIRE | ODA_FOCUS,
                         ODS_FOCUS,
                         s.item(id),
                         dc,
                         all,
                         0};
        EXPECT_EQ(SendMessage(hwndMain, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&d)), 1);
    }
    int changed = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) changed += GetPixel(dc, x, y) != RGB(255, 255, 255);
    EXPECT_EQ(changed, 0);
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
}

// Every pixel of the picture's background colour shows the context's own
// background colour; every other pixel is the picture's; the context keeps its colours.
TEST_F(BrowserItemsTest, TransparentDrawingShowsTheBackgroundThroughTheBlue) {
    // The pictures are indexed by drive kind less 2, as the table starts at kind 2.
    const Picture picture = ReadPicture(driveBitmaps[kDriveCdrom - 2]);
    HDC screen = GetDC(hwndMain);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 24, 24);
    ReleaseDC(hwndMain, screen);
    const HGDIOBJ old = SelectObject(dc, target);
    for (COLORREF background : {RGB(255, 255, 255), GetSysColor(COLOR_HIGHLIGHT), RGB(10, 200, 30)}) {
        SCOPED_TRACE(background);
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        RECT all{0, 0, 24, 24};
        FillRect(dc, &all, grey);
        // FillRect takes the brush as an argument and never selects it, so it can be deleted
        // straight after use.
        DeleteObject(grey);
        SetBkColor(dc, background);
        // An unusual text colour, so the check at the end of the loop notices if the drawing
        // leaves a colour of its own behind.
        SetTextColor(dc, RGB(1, 2, 3));
        DrawTransparentBitmap(dc, 4, 5, driveBitmaps[kDriveCdrom - 2], kTransparentColour);
        int wrong = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                // Drawn at (4, 5), the 16 by 16 picture covers columns 4 to 19 and rows 5 to 20.
                // The grey margin around it has to survive, which catches drawing outside the
                // square.
                const bool inside = x >= 4 && x < 20 && y >= 5 && y < 21;
                COLORREF expected = RGB(128, 128, 128);
                if (inside)
                    expected = picture.at(x - 4, y - 5) == kTransparentColour ? background : picture.at(x - 4, y - 5);
                wrong += GetPixel(dc, x, y) != expected;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(GetBkColor(dc), background);
        EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    }
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
}

TEST_F(BrowserItemsTest, TheDirectoriesListLooksRight) {
    s.h.expect_matches_golden(s.h.screenshot(dirs()), "tests/browser/golden/directories_three_down.png");
}

// Drives of every kind, dropped down, with a network name of 63 characters.
class DriveItemsTest : public ::testing::Test {
protected:
    DriveItemsTest()
        : s("A={tmp}:removable;D={tmp}:fixed:ELEVENCHARS;E={tmp}:cdrom;F={tmp}:ramdisk:RAMDRIVE;G={tmp}:remote::\\\\"
            "SERVER\\" +
            std::string(54, 'N')) {}
    SonatineSession s;
};

TEST_F(DriveItemsTest, DriveItemsHaveThePictureAtTheEdgeAndTheWholeTextAfterIt) {
    s.start();
    HWND combo = s.item(IDC_DRIVES);
    // The items are a:, c:, d:, e:, f: and g:, counted from 0; c: is there although the list above
    // does not name it.
    const int index = 5;  // g:, the network drive
    char text[80] = "";
    SendMessage(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    // The 63 characters of the name and 4 more for the drive letter and the marks around the name.
    ASSERT_EQ(std::string(text).size(), 67u);

    HDC screen = GetDC(hwndMain);
    HDC dc = CreateCompatibleDC(screen);
    // At 700 pixels the surface is far wider than the combo, so the long text is not cut by the
    // edge and its last character can be checked.
    HBITMAP target = CreateCompatibleBitmap(screen, 700, 20);
    ReleaseDC(hwndMain, screen);
    const HGDIOBJ oldBitmap = SelectObject(dc, target);
    const HGDIOBJ oldFont = SelectObject(dc, static_cast<HFONT>(SendMessage(hwndMain, WM_GETFONT, 0, 0)));
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 255));
    DRAWITEMSTRUCT d{ODT_COMBOBOX, IDC_DRIVES, index, ODA_DRAWENTIRE, 0, combo, dc, {0, 0, 700, 16}, 0};
    SendMessage(hwndMain, WM_DRAWITEM, IDC_DRIVES, reinterpret_cast<LPARAM>(&d));

    const Picture picture = ReadPicture(driveBitmaps[kDriveRemote - 2]);
    int wrong = 0, left = -1, right = -1;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 700; ++x) {
            const COLORREF p = GetPixel(dc, x, y);
            // The first 16 columns are compared with the picture; beyond them only pure blue
            // counts as text, and its outermost columns are recorded.
            if (x < 16) {
                const COLORREF image = picture.at(x, y);
                wrong += p != (image == kTransparentColour ? RGB(255, 255, 255) : image);
            } else if (p == RGB(0, 0, 255)) {
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
        }
    SIZE extent{};
    // Measured while the window's font is still selected, so the width is that of the text just
    // drawn.
    GetTextExtentPoint(dc, text, 67, &extent);
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(left, 20);
    EXPECT_LE(left, 22);
    EXPECT_GT(right, 20 + extent.cx - 4);  // the last character drawn too
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(target);
    DeleteDC(dc);
}

TEST_F(DriveItemsTest, TheDroppedDrivesListLooksRight) {
    s.start();
    HWND combo = s.item(IDC_DRIVES);
    s.h.click_center(combo);
    RECT dropped{};
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    // The dropped list is a window of its own, found by its place on the screen; 2 pixels in from
    // the corner lies past its border.
    HWND list = WindowFromPoint({dropped.left + 2, dropped.top + 2});
    ASSERT_NE(list, 0);
    const ClientShot shot = ShootClient(s, list);
    int blue = 0;
    const RECT selected = [&] {
        RECT r{};
        SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
        return r;
    }();
    for (int y = selected.top; y < selected.bottom; ++y)
        for (int x = selected.left; x < selected.right; ++x) blue += shot.at(x, y) == kPureBlue;
    EXPECT_EQ(blue, 0);  // the selected item (c:) shows no pure blue
    // Compares the whole image with the border, and must come before Escape closes the list.
    s.h.expect_matches_golden(shot.image, "tests/browser/golden/drives_dropped.png");
    s.h.key(VK_ESCAPE);
}

}  // namespace
