/*
 * Builds a modal dialog, a nested one, a menu and bitmaps as in-memory resources, then opens the
 * dialog and drives it through a list of steps. The dialog procedure and its helpers answer the
 * messages and record them in one shared Seen, which the checks read while the dialog runs and
 * after it has ended. SetUp has to come first, since it registers the resources and loads the
 * control library before run opens the dialog by name. run queues the steps before the call that
 * blocks in the dialog. Seen is emptied in SetUp and TearDown, so no test sees another's records.
 */
#include "everything_dialog.h"

#include <iterator>

#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/kernel/resources.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/custom_controls/controls_fixture.h"

namespace integration_test {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kTab = WS_TABSTOP;
// Starts a group that runs up to the next item with this style. The arrow keys move inside a
// group.
constexpr DWORD kGroup = WS_GROUP;
constexpr DWORD kList = kChild | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | kTab | kGroup;

// The order of the items is the tab order, and it also bounds the radio groups: kRed to kBlue ends
// because kBar starts a new group, and kWave to kMidi ends at kLoop. Moving an item or dropping a
// kGroup changes where Tab and the arrows go.
const DLGITEMTEMPLATE kItems[] = {
    {4, 6, 24, 8, kTitle, kChild | SS_LEFT | kGroup, "STATIC", "&Title:"},
    {30, 4, 92, 12, kName, kChild | WS_BORDER | ES_AUTOHSCROLL | kTab | kGroup, "EDIT", ""},
    {94, 120, 50, 14, kApply, kChild | BS_PUSHBUTTON | kTab | kGroup, "BUTTON", "&Apply"},
    {150, 120, 50, 14, IDOK, kChild | BS_DEFPUSHBUTTON | kTab, "BUTTON", "OK"},
    {206, 120, 50, 14, IDCANCEL, kChild | BS_PUSHBUTTON | kTab, "BUTTON", "Cancel"},
    {4, 22, 44, 10, kLoud, kChild | BS_AUTOCHECKBOX | kTab | kGroup, "BUTTON", "&Loud"},
    {52, 20, 40, 10, kRed, kChild | BS_AUTORADIOBUTTON | kTab | kGroup, "BUTTON", "&Red"},
    {52, 30, 40, 10, kGreen, kChild | BS_AUTORADIOBUTTON, "BUTTON", "&Green"},
    {52, 40, 40, 10, kBlue, kChild | BS_AUTORADIOBUTTON, "BUTTON", "&Blue"},
    {4, 54, 118, 9, kBar, kChild | SBS_HORZ | kGroup, "SCROLLBAR", ""},
    {4, 66, 58, 44, kPlainList, kList, "LISTBOX", ""},
    {66, 66, 58, 44, kOwnerList, kList | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, "LISTBOX", ""},
    {128, 4, 70, 60, kCombo, kChild | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | kTab | kGroup,
     "COMBOBOX", ""},
    {128, 22, 128, 88, kFrame, kChild | BSS_GROUP, "CustShade", ""},
    {134, 28, 32, 20, kPlay, kChild | BS_PUSHBUTTON | kTab | kGroup, "CustBtn", "Play"},
    {172, 28, 30, 20, kPicture, kChild | BBS_BITMAP, "CustBtn", "Picture"},
    {134, 56, 40, 10, kWave, kChild | BS_AUTORADIOBUTTON | kTab | kGroup, "CustRadio", "Wave"},
    {134, 68, 40, 10, kMidi, kChild | BS_AUTORADIOBUTTON, "CustRadio", "Midi"},
    {134, 82, 70, 10, kLoop, kChild | BS_AUTOCHECKBOX | kTab | kGroup, "CustCheck", "Continuous"},
    {4, 114, 252, 2, kLine, kChild | BSS_HDIP, "CustShade", ""},
};

// The menu is found by its name, so the string must match the one in kMenu and in the resource
// table.
const DLGTEMPLATE kTemplate = {"EverythingDialog",
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME,
                               20,
                               20,
                               260,
                               138,
                               "EverythingMenu",
                               nullptr,
                               "Everything",
                               "MS Sans Serif",
                               8,
                               kItems,
                               static_cast<int>(std::size(kItems))};

const DLGITEMTEMPLATE kInnerItems[] = {
    {4, 4, 80, 8, 10, kChild | SS_LEFT, "STATIC", "Nested"},
    {4, 16, 36, 24, IDOK, kChild | BS_DEFPUSHBUTTON | kTab | kGroup, "CustBtn", "OK"},
    {44, 16, 36, 24, IDCANCEL, kChild | BS_PUSHBUTTON | kTab, "CustBtn", "Cancel"},
};

const DLGTEMPLATE kInner = {"Inner",
                            WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME,
                            60,
                            60,
                            86,
                            44,
                            nullptr,
                            nullptr,
                            "Inner",
                            "MS Sans Serif",
                            8,
                            kInnerItems,
                            static_cast<int>(std::size(kInnerItems))};

// kAsk starts grayed, but the state that counts is set on WM_INITMENUPOPUP. The letters after the
// ampersands are the ones that choose an item from the open popup.
const MENUITEMTEMPLATE kSound[] = {
    {MF_STRING | MF_GRAYED, kAsk, "&Ask...", nullptr, 0},
    {MF_STRING, kRename, "&Rename", nullptr, 0},
    {MF_SEPARATOR, 0, nullptr, nullptr, 0},
    {MF_STRING, kPlain, "&Plain box", nullptr, 0},
};
const MENUITEMTEMPLATE kMenuBar[] = {{MF_POPUP, 0, "&Sound", kSound, static_cast<int>(std::size(kSound))}};
const MENUTEMPLATE kMenu = {"EverythingMenu", kMenuBar, static_cast<int>(std::size(kMenuBar))};

// Ends with kInnerOk or kInnerCancel instead of the button's id, and that value is what command
// adds to the answers. Other commands count as handled but do nothing.
BOOL inner_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam == IDOK ? kInnerOk : kInnerCancel);
    return TRUE;
}

// The checked radio buttons, kGreen and kMidi, are deliberately not the first of their groups, so
// Tab to the checked button differs from Tab to the first. CheckRadioButton works on a range of
// ids, so the ids of a group have to lie together.
void fill(HWND dialog) {
    for (const char* s : {"Alpha", "Bravo", "Charlie", "Delta"})
        SendDlgItemMessage(dialog, kPlainList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    for (const char* s : {"one", "two", "three", "four", "five", "six"})
        SendDlgItemMessage(dialog, kOwnerList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    for (const char* s : {"Wave audio", "MIDI sequencer", "CD audio"})
        SendDlgItemMessage(dialog, kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    // Setting the selection from code sends no CBN_SELCHANGE, so the count of those starts at
    // zero.
    SendDlgItemMessage(dialog, kCombo, CB_SETCURSEL, 0, 0);
    SetDlgItemText(dialog, kName, "Song");
    CheckRadioButton(dialog, kRed, kBlue, kGreen);
    CheckRadioButton(dialog, kWave, kMidi, kMidi);
    HWND bar = GetDlgItem(dialog, kBar);
    SetScrollRange(bar, SB_CTL, 0, 10, FALSE);
    SetScrollPos(bar, SB_CTL, 3, FALSE);
}

// An opaque text fill for ODA_DRAWENTIRE and ODA_SELECT; the focus rectangle by
// inversion whenever the action has ODA_FOCUS or the state ODS_FOCUS.
void draw_item(const DRAWITEMSTRUCT& d) {
    Seen& seen = Seen::get();
    // Recorded before anything can return early, so draws also holds the calls that paint no item.
    seen.draws.push_back({d.CtlType, d.CtlID, d.itemID, d.itemAction, d.itemState, d.rcItem});
    if (d.itemID < 0) return;
    auto key = std::make_pair(d.CtlID, d.itemID);
    // An item not drawn before gets an entry with false here.
    bool before = seen.focus_shown[key];
    bool now = before;
    if (d.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        // These messages take no buffer size, so the strings that fill adds to the owner-drawn
        // controls must stay under 64 characters. The longest, "MIDI sequencer", has 14.
        char text[64] = "";
        UINT get = d.CtlType == ODT_COMBOBOX ? CB_GETLBTEXT : LB_GETTEXT;
        SendMessage(d.hwndItem, get, static_cast<WPARAM>(d.itemID), reinterpret_cast<LPARAM>(text));
        bool selected = (d.itemState & ODS_SELECTED) != 0;
        // The old colours are kept and put back below, because the device context belongs to the
        // control.
        COLORREF fg = SetTextColor(d.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        COLORREF bg = SetBkColor(d.hDC, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        ExtTextOut(d.hDC, d.rcItem.left + 3, d.rcItem.top + 2, ETO_OPAQUE, &d.rcItem, text,
                   static_cast<UINT>(lstrlen(text)), nullptr);
        SetTextColor(d.hDC, fg);
        SetBkColor(d.hDC, bg);
        // The opaque fill has just covered any rectangle that was there.
        now = false;
    }
    // DrawFocusRect inverts, so a second call erases the first. With a rectangle shown, ODA_FOCUS
    // alone turns it off, one flip; ODA_SELECT with ODS_FOCUS fills over it and draws it again, no
    // flip. The fill has to come first or it would cover the new rectangle.
    if ((d.itemAction & ODA_FOCUS) || (d.itemState & ODS_FOCUS)) {
        DrawFocusRect(d.hDC, &d.rcItem);
        now = !now;
    }
    seen.focus_shown[key] = now;
    if (now != before) ++seen.focus_flips[key];
}

// The command is recorded before it is acted on, so the list keeps the order of arrival even when
// a box or the nested dialog opens. Those calls return when their window closes, and the answer is
// added then.
void command(HWND dialog, int id, WORD code) {
    Seen& seen = Seen::get();
    seen.commands.push_back({id, code});
    switch (id) {
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, id);
            break;
        case kApply:
            seen.answers.push_back(CtlDialogBox(kInstance, "Inner", dialog, inner_proc));
            break;
        case kAsk:
            seen.answers.push_back(CtlMessageBox(dialog, "Play it loud?\nThe neighbours will hear.", "Loud",
                                                 MB_YESNOCANCEL | MB_ICONQUESTION));
            break;
        case kRename:
            // The item keeps its id, so it can still be found by command after the renaming.
            ModifyMenu(GetMenu(dialog), kRename, MF_BYCOMMAND | MF_STRING, kRename, "&Renamed");
            DrawMenuBar(dialog);
            break;
        case kPlain:
            seen.answers.push_back(MessageBox(dialog, "Plain text", "Plain", MB_OKCANCEL | MB_ICONSTOP));
            break;
        default:
            break;
    }
}

}  // namespace

// The one instance lasts as long as the program. A reset assigns a new value into it, so
// references to it stay valid.
Seen& Seen::get() {
    static Seen seen;
    return seen;
}

std::vector<std::pair<UINT, int>> Seen::focus_rectangles() const {
    std::vector<std::pair<UINT, int>> out;
    // Items that have lost their rectangle stay in the map with false and are skipped.
    for (const auto& [key, shown] : focus_shown)
        if (shown) out.push_back(key);
    return out;
}

BOOL everything_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Seen& seen = Seen::get();
    switch (message) {
        case WM_INITDIALOG:
            // Set before anything else, as the helpers of the tests find the controls through it.
            seen.dialog = dialog;
            seen.initialised = true;
            fill(dialog);
            SetTimer(dialog, 1, 100, nullptr);
            // TRUE leaves the focus to the dialog manager, which gives it to the first tab stop,
            // kName.
            return TRUE;
        case WM_MEASUREITEM: {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            // The request is copied before the height is filled in. The flag tells whether it came
            // before WM_INITDIALOG, when seen.dialog isn't set yet.
            seen.measures.push_back({*m, !seen.initialised});
            m->itemHeight = kItemHeight;
            return TRUE;
        }
        case WM_DRAWITEM:
            draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_INITMENUPOPUP: {
            HMENU popup = static_cast<HMENU>(wParam);
            seen.init_popups.push_back({popup, lParam});
            // Read at each opening, so the item follows the check box without any code in its
            // click.
            UINT loud = IsDlgButtonChecked(dialog, kLoud) ? MF_ENABLED : MF_GRAYED;
            EnableMenuItem(popup, kAsk, MF_BYCOMMAND | loud);
            return TRUE;
        }
        case WM_TIMER:
            ++seen.ticks;
            return TRUE;
        case WM_COMMAND:
            // The id is in wParam and the notification code in the high word of lParam. A menu
            // command has 0 there, the same as BN_CLICKED.
            command(dialog, wParam, HIWORD(lParam));
            return TRUE;
        default:
            return FALSE;
    }
}

// The bitmaps and the table are static, so the pointers handed to add_resources stay valid after
// the return. A face is registered under the button's id plus the face's offset; kPlay has three
// faces and kPicture one.
void add_test_resources() {
    using controls_test::kFaceHeight;
    using controls_test::kFaceWidth;
    using controls_test::solid_bmp;
    using platform::kernel::Resource;
    using platform::kernel::ResourceType;
    static const std::vector<uint8_t> normal = solid_bmp(kFaceWidth, kFaceHeight, controls_test::kNormal);
    static const std::vector<uint8_t> pressed = solid_bmp(kFaceWidth, kFaceHeight, controls_test::kPressed);
    static const std::vector<uint8_t> focused = solid_bmp(kFaceWidth, kFaceHeight, controls_test::kFocused);
    static const std::vector<uint8_t> picture = solid_bmp(20, 10, controls_test::kPictureColour);
    static const Resource table[] = {
        {ResourceType::Dialog, "EverythingDialog", 0, &kTemplate, 0},
        {ResourceType::Dialog, "Inner", 0, &kInner, 0},
        {ResourceType::Menu, "EverythingMenu", 0, &kMenu, 0},
        {ResourceType::Bitmap, nullptr, kPlay + kFaceNormal, normal.data(), normal.size()},
        {ResourceType::Bitmap, nullptr, kPlay + kFacePressed, pressed.data(), pressed.size()},
        {ResourceType::Bitmap, nullptr, kPlay + kFaceFocused, focused.data(), focused.size()},
        {ResourceType::Bitmap, nullptr, kPicture + kFaceNormal, picture.data(), picture.size()},
    };
    platform::kernel::add_resources(kInstance, table, std::size(table));
}

void EverythingTest::SetUp() {
    add_test_resources();
    Seen::get() = Seen{};
    library = LoadLibrary("custctl.dll");
    // LoadLibrary reports an error with a value up to 32. The assertion then ends SetUp, and the
    // test body doesn't run.
    ASSERT_GT(library, 32);
    owner = CreateWindow("BUTTON", "Owner", WS_POPUP | WS_VISIBLE, 400, 400, 100, 40, 0, 0, kInstance, nullptr);
    h.run_until_idle();
}

void EverythingTest::TearDown() {
    // Messages still waiting are handled while the library is loaded, as its controls' code goes
    // with it.
    h.run_until_idle();
    FreeLibrary(library);
    Seen::get() = Seen{};
}

// A check runs one step late, after its action has taken effect. With three steps, the responders
// do act 0, then check 0 and act 1, then check 1 and act 2; check 2 follows once the dialog has
// ended. The responders refer to steps, so the list must live through the whole call.
int EverythingTest::run(const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        h.respond([&steps, i](platform::harness::Harness& h) {
            if (i > 0 && steps[i - 1].check) {
                SCOPED_TRACE(steps[i - 1].what);
                steps[i - 1].check();
            }
            steps[i].act(h);
        });
    }
    int result = CtlDialogBox(kInstance, "EverythingDialog", owner, everything_proc);
    // A responder left over means that its action and the check before it never ran.
    EXPECT_EQ(h.responders_left(), 0u) << "the dialog ended before its last step";
    // No later step makes this check. The dialog is already closed, so it can rely on what Seen
    // recorded but not on the dialog's controls.
    if (!steps.empty() && steps.back().check) {
        SCOPED_TRACE(steps.back().what);
        steps.back().check();
    }
    return result;
}

}  // namespace integration_test
