// A test instance whose resources hold a dialog with one of each of the
// library's controls and tiny face bitmaps of known colours, a dialog procedure
// that records the commands it gets, and a fixture that loads the library.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/custom_controls.h"
#include "platform/kernel.h"
#include "platform/kernel/resources.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"

namespace controls_test {

// Supplies the library tests with a complete set of resources built in memory and a fixture that
// loads the library around each test. solid_bmp makes one-colour bitmaps, face_bytes keeps them
// alive, and add_test_resources registers them beside the dialog templates. open_controls then
// creates the dialog, whose recording_proc appends to the shared commands() log. Since the faces
// differ in colour, centre_colour can tell from one pixel which face is showing.
constexpr HINSTANCE kInstance = 0x7301;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// A face bitmap's resource number is the control's identifier plus a face offset, so new
// identifiers must not make two of these sums equal.
enum Id {
    kFrame = 200,      // CustShade group frame round the buttons
    kFaced = 300,      // CustBtn with normal, pressed and focused faces
    kHalfFaced = 301,  // CustBtn with only a normal face
    kPlain = 310,      // CustBtn without faces: a text button
    kPicture = 320,    // CustBtn picture
    kWave = 330,       // CustRadio group
    kMidi = 331,
    kBoth = 332,
    kLoop = 340,  // CustCheck
    kDip = 350,   // CustShade lines
    kDivider = 351,
    kBump = 352,
};

// Face colours, one per bitmap.
constexpr COLORREF kNormal = RGB(200, 0, 0);
constexpr COLORREF kPressed = RGB(0, 160, 0);
constexpr COLORREF kFocused = RGB(0, 0, 220);
constexpr COLORREF kPictureColour = RGB(230, 200, 0);
// Differs from the sizes in the template, so a test can see which of the two a button took.
constexpr int kFaceWidth = 24;
constexpr int kFaceHeight = 14;

// A 24-bit BMP file of one colour.
inline std::vector<uint8_t> solid_bmp(int width, int height, COLORREF colour) {
    // BMP rows are padded to a multiple of 4 bytes. 24 pixels take 72 bytes and need no padding; 5
    // pixels take 15 and are padded to 16.
    int stride = (width * 3 + 3) & ~3;
    uint32_t bits = static_cast<uint32_t>(stride * height);
    std::vector<uint8_t> b;
    // Writes the low byte first, as the format requires: put(54, 4) appends 54, 0, 0, 0.
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    b.push_back('B');
    b.push_back('M');
    // The file header of 14 bytes and the info header of 40 make 54. A 24 by 14 face has 72 * 14 =
    // 1008 bytes of pixels, so its file size is 1062.
    put(54 + bits, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<uint32_t>(width), 4);
    // A positive height means that rows run from the bottom up, which makes no difference to a
    // single colour.
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(bits, 4);
    for (int i = 0; i < 4; ++i) put(0, 4);  // resolution and palette counts
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels are stored as blue, green, red.
            b.push_back(GetBValue(colour));
            b.push_back(GetGValue(colour));
            b.push_back(GetRValue(colour));
        }
        for (int p = width * 3; p < stride; ++p) b.push_back(0);
    }
    return b;
}

// Positions and sizes are in dialog units. The group frame is listed before the buttons it
// surrounds and the lines come after other controls, so the stacking test covers panels at both
// ends of the list.
inline const DLGITEMTEMPLATE kItems[] = {
    {4, 4, 150, 36, kFrame, kChild | BSS_GROUP, "CustShade", ""},
    {8, 8, 36, 24, IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, "CustBtn", "OK"},
    {46, 8, 36, 24, IDCANCEL, kChild | BS_PUSHBUTTON | WS_TABSTOP, "CustBtn", "Cancel"},
    {84, 8, 32, 20, kFaced, kChild | BS_PUSHBUTTON | WS_TABSTOP, "CustBtn", "Play"},
    {118, 8, 32, 20, kHalfFaced, kChild | BS_PUSHBUTTON | WS_TABSTOP, "CustBtn", "Stop"},
    {4, 44, 40, 14, kPlain, kChild | BS_PUSHBUTTON | WS_TABSTOP, "CustBtn", "&Plain"},
    {50, 44, 30, 20, kPicture, kChild | BBS_BITMAP, "CustBtn", "Picture"},
    {4, 66, 36, 10, kWave, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, "CustRadio", "Wave"},
    {42, 66, 36, 10, kMidi, kChild | BS_AUTORADIOBUTTON, "CustRadio", "Midi"},
    {80, 66, 36, 10, kBoth, kChild | BS_AUTORADIOBUTTON, "CustRadio", "Both"},
    {4, 80, 70, 10, kLoop, kChild | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, "CustCheck", "Continuous"},
    {4, 94, 150, 2, kDip, kChild | BSS_HDIP, "CustShade", ""},
    {120, 44, 1, 46, kDivider, kChild | BSS_VDIP, "CustShade", ""},
    {4, 100, 150, 1, kBump, kChild | BSS_HBUMP, "CustShade", ""},
};

// Has no WS_VISIBLE, unlike kOwnClassTemplate, so a modeless dialog made from it stays hidden
// until open_controls shows it.
inline const DLGTEMPLATE kTemplate = {"Controls",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME,
                                      10,
                                      10,
                                      160,
                                      106,
                                      nullptr,
                                      "CustDlg",
                                      "Controls",
                                      "MS Sans Serif",
                                      8,
                                      kItems,
                                      static_cast<int>(std::size(kItems))};

// A dialog whose class names its own window procedure, as the program's windows do.
inline const DLGITEMTEMPLATE kOwnClassItems[] = {
    {4, 4, 80, 10, 10, kChild | SS_LEFT, "STATIC", "Label"},
    {4, 20, 36, 24, IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, "CustBtn", "OK"},
};
// The class named here must be registered before a dialog is created from this template.
inline const DLGTEMPLATE kOwnClassTemplate = {"OwnClass",
                                              WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT,
                                              20,
                                              20,
                                              100,
                                              50,
                                              nullptr,
                                              "ctlTestOwnClass",
                                              "Own class",
                                              "MS Sans Serif",
                                              8,
                                              kOwnClassItems,
                                              static_cast<int>(std::size(kOwnClassItems))};

// The bitmaps are static because the resource entries point into their bytes. A colour other than
// the three face colours selects the picture.
inline const std::vector<uint8_t>& face_bytes(COLORREF colour) {
    static const std::vector<uint8_t> normal = solid_bmp(kFaceWidth, kFaceHeight, kNormal);
    static const std::vector<uint8_t> pressed = solid_bmp(kFaceWidth, kFaceHeight, kPressed);
    static const std::vector<uint8_t> focused = solid_bmp(kFaceWidth, kFaceHeight, kFocused);
    static const std::vector<uint8_t> picture = solid_bmp(20, 10, kPictureColour);
    return colour == kNormal ? normal : colour == kPressed ? pressed : colour == kFocused ? focused : picture;
}

inline void add_test_resources() {
    using platform::kernel::Resource;
    using platform::kernel::ResourceType;
    auto bitmap = [](int id, COLORREF colour) {
        // Must stay a reference: with a local copy, the returned entry would point at bytes freed
        // on return.
        const std::vector<uint8_t>& b = face_bytes(colour);
        return Resource{ResourceType::Bitmap, nullptr, id, b.data(), b.size()};
    };
    // Built on the first call and reused, though every test's SetUp registers it again.
    static const Resource table[] = {
        {ResourceType::Dialog, "Controls", 0, &kTemplate, 0},
        {ResourceType::Dialog, "OwnClass", 0, &kOwnClassTemplate, 0},
        bitmap(kFaced + kFaceNormal, kNormal),
        bitmap(kFaced + kFacePressed, kPressed),
        bitmap(kFaced + kFaceFocused, kFocused),
        bitmap(kHalfFaced + kFaceNormal, kNormal),
        bitmap(kPicture + kFaceNormal, kPictureColour),
    };
    platform::kernel::add_resources(kInstance, table, std::size(table));
}

struct Command {
    int id;
    WORD code;
    // Lets whole vectors of commands be compared with EXPECT_EQ.
    bool operator==(const Command&) const = default;
};

// One log serves the whole process because recording_proc has no fixture to write to. SetUp
// empties it, and tests that check step by step clear it themselves.
inline std::vector<Command>& commands() {
    static std::vector<Command> c;
    return c;
}

// Records commands; ends the dialog on IDOK and IDCANCEL.
inline BOOL recording_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // TRUE leaves it to the dialog manager to set the initial focus.
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    // In this message layout wParam is the control's identifier alone, and the notification code
    // is the high word of lParam.
    commands().push_back({wParam, HIWORD(lParam)});
    if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam);
    return TRUE;
}

// The library loaded for the test and unloaded after it.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        add_test_resources();
        commands().clear();
        library = LoadLibrary("custctl.dll");
        // LoadLibrary reports failure with a value of 32 or less, so a test for zero would not be
        // enough.
        ASSERT_GT(library, 32);
    }
    void TearDown() override {
        // Messages still waiting are handled while the library's window procedures are loaded.
        h.run_until_idle();
        FreeLibrary(library);
    }

    // The controls dialog, modeless, on screen, its keys passing IsDialogMessage.
    HWND open_controls() {
        HWND d = CtlCreateDialog(kInstance, "Controls", 0, recording_proc);
        // An ASSERT macro cannot be used here, since it returns without a value and this function
        // returns a window.
        EXPECT_NE(d, 0);
        ShowWindow(d, SW_SHOWNORMAL);
        // Messages that IsDialogMessage handles go no further; this is what makes Tab, arrows,
        // Enter and mnemonics work in a modeless dialog. The handle is captured by value because
        // the filter outlives this call.
        h.set_message_filter([d](MSG* m) { return IsDialogMessage(d, m) != FALSE; });
        h.run_until_idle();
        return d;
    }
    // The colour at the centre of a control as the screen shows it.
    COLORREF centre_colour(HWND control) const {
        platform::host::Image shot = h.screenshot(control);
        // For a 24 by 14 face this is pixel (12, 7). The mask drops the top byte, which is not
        // part of the colour.
        uint32_t p = shot.at(shot.width / 2, shot.height / 2) & 0xFFFFFF;
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // Leaves out other notifications, so tests can compare clicks without listing them.
    std::vector<Command> clicks() const {
        std::vector<Command> out;
        for (const Command& c : commands())
            if (c.code == BN_CLICKED) out.push_back(c);
        return out;
    }

    platform::harness::Harness h;
    HINSTANCE library = 0;
};

}  // namespace controls_test
