// The dialog manager with every control class together in one modal dialog of
// the custom-control library, used as a person uses it: the tab order of the
// template, Enter and Escape, radio groups and check boxes, the owner-drawn list
// and combo box with their focus rectangles, the menu and its enabling, a nested
// dialog with the timer still ticking, and message boxes.
#include <algorithm>
#include <set>

#include "everything_dialog.h"
#include "platform/host/host.h"

namespace integration_test {
namespace {

using platform::harness::Harness;
using platform::host::kModAlt;
using platform::host::kModShift;

// The action keeps its own copies of the key and the modifiers, so it can be stored in a step and
// run long after this call has returned.
std::function<void(Harness&)> key(int vk, int modifiers = 0) {
    return [vk, modifiers](Harness& h) { h.key(vk, modifiers); };
}
// The control is looked up when the step runs, not when the list of steps is built, because the
// dialog doesn't exist yet at that time.
std::function<void(Harness&)> click(int id) {
    return [id](Harness& h) { h.click_center(GetDlgItem(Seen::get().dialog, id)); };
}

// The push button that Enter would press: the one whose code says it is the default.
int default_button() {
    // The children are asked for their codes at the moment of the call, so the answer follows the
    // buttons' present state and not the template. The first match wins.
    for (HWND c = GetWindow(Seen::get().dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) return GetDlgCtrlID(c);
    // No control calls itself the default button.
    return 0;
}

// The ids come out in the order of this list, not in the order they were checked, so an expected
// list has to follow it: kLoud first, kLoop last.
std::vector<int> checked() {
    std::vector<int> out;
    for (int id : {kLoud, kRed, kGreen, kBlue, kWave, kMidi, kLoop})
        if (IsDlgButtonChecked(Seen::get().dialog, id)) out.push_back(id);
    return out;
}

// The commands of controls and of Enter and Escape (BN_CLICKED is 0, as their code is).
std::vector<int> control_commands() {
    // A menu command also arrives with code 0, so the code alone can't tell it from a click. Ids
    // from 300 up are taken as menu commands and left out.
    std::vector<int> out;
    for (const auto& [id, code] : Seen::get().commands)
        if (code == BN_CLICKED && id < 300) out.push_back(id);
    return out;
}

// The other side of the split at 300 in control_commands. The code isn't looked at here.
std::vector<UINT> menu_commands() {
    std::vector<UINT> out;
    for (const auto& [id, code] : Seen::get().commands)
        if (id >= 300) out.push_back(static_cast<UINT>(id));
    return out;
}

// Twelve Tabs lead from kName once round the dialog and back to kName, then four Shift+Tabs go
// back as far as kCombo. kBar and kPicture have no tab stop, so the table passes over them.
TEST_F(EverythingTest, TabAndShiftTabFollowTheTemplateOrderPastControlsWithoutATabStop) {
    struct Case {
        int vk;
        int modifiers;
        int focus;
        int default_id;  // a push button with the focus is the default; otherwise IDOK
    };
    // Into a radio group the focus goes to the checked button, not the first.
    const Case cases[] = {
        {VK_TAB, 0, kApply, kApply},       {VK_TAB, 0, IDOK, IDOK},          {VK_TAB, 0, IDCANCEL, IDCANCEL},
        {VK_TAB, 0, kLoud, IDOK},          {VK_TAB, 0, kGreen, IDOK},        {VK_TAB, 0, kPlainList, IDOK},
        {VK_TAB, 0, kOwnerList, IDOK},     {VK_TAB, 0, kCombo, IDOK},        {VK_TAB, 0, kPlay, kPlay},
        {VK_TAB, 0, kMidi, IDOK},          {VK_TAB, 0, kLoop, IDOK},         {VK_TAB, 0, kName, IDOK},
        {VK_TAB, kModShift, kLoop, IDOK},  {VK_TAB, kModShift, kMidi, IDOK}, {VK_TAB, kModShift, kPlay, kPlay},
        {VK_TAB, kModShift, kCombo, IDOK},
    };
    std::vector<Step> steps;
    // This step does nothing itself. A step's check is made at the start of the next step, so this
    // one sees the focus before the first Tab.
    steps.push_back({"opened", [](Harness&) {}, [] { EXPECT_EQ(focus_id(), kName); }});
    for (const Case& c : cases)
        steps.push_back({"tab", key(c.vk, c.modifiers), [c] {
                             EXPECT_EQ(focus_id(), c.focus);
                             EXPECT_EQ(default_button(), c.default_id);
                         }});
    // The last step has to close the dialog, as run waits in it until EndDialog is called.
    steps.push_back({"escape", key(VK_ESCAPE), nullptr});
    EXPECT_EQ(run(steps), IDCANCEL);
    // The modal dialog disabled its owner, which must be usable again once run returns.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// A new dialog is opened for each case, because the key under test ends it. The tab counts follow
// the order of the test above: from kName, 3 Tabs pass kApply and IDOK and stop on IDCANCEL, and 5
// stop on kGreen.
TEST_F(EverythingTest, EnterPressesTheFocusedOrDefaultButtonAndEscapeCancels) {
    struct Case {
        const char* what;
        int tabs;  // from the edit field
        int key;
        int result;
    };
    const Case cases[] = {
        {"Enter in the edit field is OK", 0, VK_RETURN, IDOK}, {"Escape is Cancel", 0, VK_ESCAPE, IDCANCEL},
        {"Enter on Cancel", 3, VK_RETURN, IDCANCEL},           {"Enter on Apply's neighbour OK", 2, VK_RETURN, IDOK},
        {"Enter on a check box is OK", 4, VK_RETURN, IDOK},    {"Escape on a radio button", 5, VK_ESCAPE, IDCANCEL},
        {"Enter on a list is OK", 6, VK_RETURN, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp empties Seen once per test, but this test opens the dialog many times. Without the
        // reset the commands of earlier cases would pile up and initialised would still be set.
        Seen::get() = Seen{};
        std::vector<Step> steps;
        for (int i = 0; i < c.tabs; ++i) steps.push_back({"tab", key(VK_TAB), nullptr});
        steps.push_back({"the key", key(c.key), nullptr});
        EXPECT_EQ(run(steps), c.result);
        // Exactly one command is expected, which also shows that the Tabs on the way sent no
        // click, even on reaching the checked radio button.
        EXPECT_EQ(control_commands(), std::vector<int>{c.result});
    }
    // Enter on the library's focused button clicks it and leaves the dialog open.
    Seen::get() = Seen{};
    std::vector<Step> steps;
    // The nine stops are kApply, IDOK, IDCANCEL, kLoud, kGreen, kPlainList, kOwnerList, kCombo and
    // kPlay.
    for (int i = 0; i < 9; ++i) steps.push_back({"tab", key(VK_TAB), nullptr});
    steps.push_back({"enter on Play", key(VK_RETURN), [] {
                         EXPECT_EQ(focus_id(), kPlay);
                         // This is checked before Escape is pressed, so IDCANCEL isn't in the list
                         // yet.
                         EXPECT_EQ(control_commands(), std::vector<int>{kPlay});
                     }});
    steps.push_back({"escape", key(VK_ESCAPE), nullptr});
    EXPECT_EQ(run(steps), IDCANCEL);
}

// The cases form one continuous run, so a case starts from the state the one before it left. The
// dialog opens with kGreen and kMidi checked, and the two radio groups are independent: arrows
// among kRed, kGreen and kBlue leave kMidi alone.
TEST_F(EverythingTest, RadioGroupsFollowTheArrowsAndCheckBoxesToggle) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> act;
        int focus;
        std::vector<int> checked;
    };
    const Case cases[] = {
        {"click Loud", click(kLoud), kLoud, {kLoud, kGreen, kMidi}},
        {"Space unchecks it", key(VK_SPACE), kLoud, {kGreen, kMidi}},
        {"Tab to the checked radio", key(VK_TAB), kGreen, {kGreen, kMidi}},
        {"Down checks the next", key(VK_DOWN), kBlue, {kBlue, kMidi}},
        {"Down wraps in the group", key(VK_DOWN), kRed, {kRed, kMidi}},
        {"Up wraps back", key(VK_UP), kBlue, {kBlue, kMidi}},
        {"click a library radio", click(kWave), kWave, {kBlue, kWave}},
        {"Right checks the next", key(VK_RIGHT), kMidi, {kBlue, kMidi}},
        {"Left goes back", key(VK_LEFT), kWave, {kBlue, kWave}},
        {"click the library check box", click(kLoop), kLoop, {kBlue, kWave, kLoop}},
        {"Space unchecks it", key(VK_SPACE), kLoop, {kBlue, kWave}},
        {"Space checks it again", key(VK_SPACE), kLoop, {kBlue, kWave, kLoop}},
    };
    std::vector<Step> steps;
    // The checks refer to the elements of cases, so cases has to outlive the call to run.
    for (const Case& c : cases)
        steps.push_back({c.what, c.act, [&c] {
                             EXPECT_EQ(focus_id(), c.focus);
                             EXPECT_EQ(checked(), c.checked);
                         }});
    steps.push_back({"escape", key(VK_ESCAPE), nullptr});
    EXPECT_EQ(run(steps), IDCANCEL);
    // Every click and arrow that marked a button told the dialog, then Escape.
    const std::vector<int> expected = {kLoud, kLoud, kBlue, kRed,  kBlue, kWave,
                                       kMidi, kWave, kLoop, kLoop, kLoop, IDCANCEL};
    // Twelve cases give eleven clicks, since the Tab onto the already checked kGreen sends none.
    // Down, Down, Up give kBlue, kRed, kBlue.
    EXPECT_EQ(control_commands(), expected);
}

// The colours along the top row of a list item as the screen shows it: one
// without a focus rectangle, two with the dotted one.
size_t colours_on_top_row(const Harness& h, HWND list, const RECT& item) {
    RECT window;
    GetWindowRect(list, &window);
    POINT origin{0, 0};
    ClientToScreen(list, &origin);
    platform::host::Image shot = h.screenshot(list);
    std::set<uint32_t> colours;
    // The screenshot starts at the window's corner, but the item is in client coordinates, so the
    // distance between the two origins is added. With a border of 1 and an item.top of 16, row 17
    // is read.
    int y = origin.y - window.top + item.top;
    // draw_item starts its text 2 pixels below the item's top, so this row holds just the
    // background and the focus dots. The mask keeps a difference in the top byte from counting as
    // a colour.
    for (int x = item.left; x < item.right; ++x) colours.insert(shot.at(origin.x - window.left + x, y) & 0xFFFFFF);
    return colours.size();
}

// The focus rectangles are checked as draw_item counted them and then as pixels. The flips are
// compared as well as the end state, so an extra erase and redraw is noticed even where the right
// rectangle is left.
TEST_F(EverythingTest, OwnerDrawnItemsAreMeasuredFirstAndShowOneFocusRectangle) {
    using Key = std::pair<UINT, int>;
    struct Case {
        const char* what;
        std::function<void(Harness&)> act;
        std::vector<Key> shown;          // the focus rectangles on screen after it
        std::map<Key, int> focus_flips;  // those that came or went, and how often
    };
    // Returns the flips and empties the map in one go, so a step is compared with its own changes
    // and not with the sum since the dialog opened.
    auto take_flips = [] { return std::exchange(Seen::get().focus_flips, {}); };
    // In the third case item 0 has its rectangle both before and after, so the two flips are one
    // off and one on. In the fourth, item 0 loses it and item 1 gains it, one flip each.
    const Case cases[] = {
        {"click the plain list", click(kPlainList), {}, {}},
        {"tab into the owner-drawn list", key(VK_TAB), {{kOwnerList, 0}}, {{{kOwnerList, 0}, 1}}},
        {"down selects the caret item", key(VK_DOWN), {{kOwnerList, 0}}, {{{kOwnerList, 0}, 2}}},
        {"down moves it", key(VK_DOWN), {{kOwnerList, 1}}, {{{kOwnerList, 0}, 1}, {{kOwnerList, 1}, 1}}},
        {"tab into the combo box", key(VK_TAB), {{kCombo, 0}}, {{{kOwnerList, 1}, 1}, {{kCombo, 0}, 1}}},
        {"tab out of it", key(VK_TAB), {}, {{{kCombo, 0}, 1}}},
        // Passing through the combo box before it paints draws nothing there.
        {"back into the list",
         [](Harness& h) {
             h.key(VK_TAB, kModShift);
             h.key(VK_TAB, kModShift);
         },
         {{kOwnerList, 1}},
         {{{kOwnerList, 1}, 1}}},
    };
    std::vector<Step> steps;
    steps.push_back({"opened", [](Harness&) {},
                     [&] {
                         const Seen& seen = Seen::get();
                         // The last value is expected to be true in all three: the controls ask
                         // while they are being created, before WM_INITDIALOG, so the answer can't
                         // depend on anything set up there.
                         std::vector<std::tuple<UINT, UINT, UINT, bool>> measured;
                         for (const auto& [m, before_init] : seen.measures)
                             measured.emplace_back(m.CtlType, m.CtlID, m.itemID, before_init);
                         // The combo box's field (item -1), then its items.
                         const std::vector<std::tuple<UINT, UINT, UINT, bool>> expected = {
                             {ODT_LISTBOX, kOwnerList, 0, true},
                             {ODT_COMBOBOX, kCombo, static_cast<UINT>(-1), true},
                             {ODT_COMBOBOX, kCombo, 0, true}};
                         EXPECT_EQ(measured, expected);
                         EXPECT_EQ(send(kOwnerList, LB_GETITEMHEIGHT), kItemHeight);
                         EXPECT_TRUE(seen.focus_rectangles().empty());
                         // Drops the flips made while the dialog opened, so the first case starts
                         // from an empty map.
                         take_flips();
                     }});
    for (const Case& c : cases)
        steps.push_back({c.what, c.act, [&c, take_flips] {
                             EXPECT_EQ(Seen::get().focus_rectangles(), c.shown);
                             EXPECT_EQ(take_flips(), c.focus_flips);
                         }});
    // The last case left the focus on item 1, so the dots add a second colour to its top row. The
    // Tab in the next step must take them away again.
    steps.push_back({"on screen", [](Harness&) {},
                     [this] {
                         RECT r;
                         send(kOwnerList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
                         EXPECT_EQ(colours_on_top_row(h, item(kOwnerList), r), 2u) << "focused";
                     }});
    steps.push_back({"tab away", key(VK_TAB), [this] {
                         RECT r;
                         send(kOwnerList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
                         EXPECT_EQ(colours_on_top_row(h, item(kOwnerList), r), 1u) << "unfocused";
                     }});
    steps.push_back({"escape", key(VK_ESCAPE), nullptr});
    EXPECT_EQ(run(steps), IDCANCEL);
}

// With the list open, Enter and Escape belong to the combo box; with it closed, Escape ends the
// dialog. That the later steps still run shows that neither key ended the dialog while the list
// was down.
TEST_F(EverythingTest, TheOwnerDrawnComboDropsChoosesAndClosesWithoutEndingTheDialog) {
    auto dropped = [] { return send(kCombo, CB_GETDROPPEDSTATE) != 0; };
    // Counts since the dialog opened, so the expected number grows from 1 to 2 and doesn't start
    // again with each step.
    auto selchanges = [] {
        return std::count(Seen::get().commands.begin(), Seen::get().commands.end(),
                          std::pair<int, WORD>{kCombo, CBN_SELCHANGE});
    };
    const std::vector<Step> steps = {
        {"click the field", click(kCombo),
         [&] {
             EXPECT_TRUE(dropped());
             EXPECT_EQ(focus_id(), kCombo);
         }},
        {"down", key(VK_DOWN), [&] { EXPECT_TRUE(dropped()); }},
        {"enter chooses", key(VK_RETURN),
         [&] {
             EXPECT_FALSE(dropped());
             // fill selected item 0, so one Down leads to item 1. The whole choice gives one
             // CBN_SELCHANGE, not one for the move and another for Enter.
             EXPECT_EQ(send(kCombo, CB_GETCURSEL), 1);
             EXPECT_EQ(selchanges(), 1);
             // The items of the open list are drawn through the same handler, so the newest
             // drawing is taken: once the list has closed it must be the field with the new item.
             const Draw& field = Seen::get().draws.back();
             EXPECT_EQ(field.type, static_cast<UINT>(ODT_COMBOBOX));
             EXPECT_EQ(field.item, 1);
             EXPECT_EQ(field.state, static_cast<UINT>(ODS_SELECTED | ODS_FOCUS));
         }},
        {"alt+down drops", key(VK_DOWN, kModAlt), [&] { EXPECT_TRUE(dropped()); }},
        {"escape closes the list only", key(VK_ESCAPE),
         [&] {
             EXPECT_FALSE(dropped());
             EXPECT_EQ(send(kCombo, CB_GETCURSEL), 1);
         }},
        {"down in the closed field selects the next", key(VK_DOWN),
         [&] {
             // Escape kept item 1, so one Down gives 2.
             EXPECT_EQ(send(kCombo, CB_GETCURSEL), 2);
             EXPECT_EQ(selchanges(), 2);
         }},
        {"escape ends the dialog", key(VK_ESCAPE), nullptr},
    };
    EXPECT_EQ(run(steps), IDCANCEL);
}

// A lookup by command also searches the popups, so the handle of the menu bar is enough.
UINT menu_state(UINT command) { return GetMenuState(GetMenu(Seen::get().dialog), command, MF_BYCOMMAND); }

std::string menu_text(UINT command) {
    // The buffer starts empty, so a lookup that writes nothing gives an empty string. It has room
    // for 31 characters.
    char buffer[32] = "";
    GetMenuString(GetMenu(Seen::get().dialog), command, buffer, sizeof buffer, MF_BYCOMMAND);
    return buffer;
}

// The state of kAsk is set anew when the popup opens, so the test opens it with Loud unchecked and
// again with it checked. Leaving takes two Escapes: one closes the popup, the other leaves the
// bar.
TEST_F(EverythingTest, TheMenuIsEnabledInInitMenuPopupAndRenamedByItsCommand) {
    const std::vector<Step> steps = {
        {"alt+S opens the popup", key('S', kModAlt),
         [] {
             const Seen& seen = Seen::get();
             // A failed ASSERT_EQ leaves this lambda, not the test. It guards the reads of
             // init_popups[0] below, and the later steps still run.
             ASSERT_EQ(seen.init_popups.size(), 1u);
             EXPECT_EQ(seen.init_popups[0].first, GetSubMenu(GetMenu(seen.dialog), 0));
             // The low word is the popup's position in the bar; the high word is 0 because this
             // isn't the system menu.
             EXPECT_EQ(seen.init_popups[0].second, MAKELONG(0, 0));
             EXPECT_TRUE(menu_state(kAsk) & MF_GRAYED);
         }},
        {"enter on the grayed item", key(VK_RETURN), nullptr},
        {"escape", key(VK_ESCAPE), nullptr},
        {"escape the bar", key(VK_ESCAPE), [] { EXPECT_TRUE(menu_commands().empty()); }},
        {"check Loud", click(kLoud), nullptr},
        {"open again", key('S', kModAlt),
         [] {
             EXPECT_EQ(Seen::get().init_popups.size(), 2u);
             EXPECT_FALSE(menu_state(kAsk) & MF_GRAYED);
         }},
        {"escape", key(VK_ESCAPE), nullptr},
        {"escape the bar", key(VK_ESCAPE), nullptr},
        {"rename by its letter",
         [](Harness& h) {
             // The popup has to be open for the bare letter to choose the item by its mnemonic.
             h.key('S', kModAlt);
             h.type("r");
         },
         [] {
             EXPECT_EQ(menu_text(kRename), "&Renamed");
             EXPECT_EQ(menu_commands(), std::vector<UINT>{kRename});
         }},
        {"escape", key(VK_ESCAPE), nullptr},
    };
    EXPECT_EQ(run(steps), IDCANCEL);
}

// One dialog serves all the cases, with two steps for each: the first opens the box from the menu,
// the second answers it.
TEST_F(EverythingTest, MessageBoxesFromTheMenuGiveTheScriptedAnswers) {
    struct Case {
        const char* what;
        UINT command;
        const char* caption;
        std::function<void(Harness&, HWND box)> answer;
        int expected;
    };
    const Case cases[] = {
        {"No clicked", kAsk, "Loud", [](Harness& h, HWND box) { h.press_button(box, IDNO); }, IDNO},
        {"Enter is Yes", kAsk, "Loud", [](Harness& h, HWND) { h.key(VK_RETURN); }, IDYES},
        {"Escape is Cancel", kAsk, "Loud", [](Harness& h, HWND) { h.key(VK_ESCAPE); }, IDCANCEL},
        {"the plain box: Cancel clicked", kPlain, "Plain", [](Harness& h, HWND box) { h.press_button(box, IDCANCEL); },
         IDCANCEL},
        {"the plain box: Enter is OK", kPlain, "Plain", [](Harness& h, HWND) { h.key(VK_RETURN); }, IDOK},
    };
    // kAsk is grayed while Loud is unchecked, and the letter would then open no box.
    std::vector<Step> steps = {{"check Loud", click(kLoud), nullptr}};
    std::vector<int> expected;
    for (const Case& c : cases) {
        const char* letter = c.command == kAsk ? "a" : "p";
        steps.push_back({c.what,
                         [letter](Harness& h) {
                             h.key('S', kModAlt);
                             h.type(letter);
                         },
                         nullptr});
        steps.push_back({c.what,
                         [&c, this](Harness& h) {
                             // The dialog's command handler is still waiting inside the message
                             // box call here, so the topmost window is the box.
                             HWND box = h.top_window();
                             EXPECT_EQ(h.window_text(box), c.caption);
                             EXPECT_FALSE(IsWindowEnabled(Seen::get().dialog)) << "the box is modal";
                             c.answer(h, box);
                         },
                         nullptr});
        expected.push_back(c.expected);
    }
    steps.push_back({"escape", key(VK_ESCAPE), nullptr});
    EXPECT_EQ(run(steps), IDCANCEL);
    // An answer is added when its box closes, so the list is complete once run returns: IDNO,
    // IDYES, IDCANCEL, IDCANCEL, IDOK.
    EXPECT_EQ(Seen::get().answers, expected);
}

// The steps share before and inner: an action stores the tick count or the window, and a later
// check or action uses it. The outer dialog's timer has to be served by the nested dialog's
// message loop too.
TEST_F(EverythingTest, TheTimerTicksInsideTheDialogAndInsideANestedOne) {
    int before = 0;
    HWND inner = 0;
    const std::vector<Step> steps = {
        {"a second passes",
         [&](Harness& h) {
             EXPECT_FALSE(IsWindowEnabled(owner));
             before = Seen::get().ticks;
             // The timer's period is 100 ms, so a second is 10 ticks. The check asks for 9, as the
             // step can begin anywhere within a period.
             h.pass_time(1000);
         },
         [&] { EXPECT_GE(Seen::get().ticks - before, 9); }},
        {"apply opens the nested dialog", [](Harness& h) { h.press_button(Seen::get().dialog, kApply); }, nullptr},
        {"half a second in it",
         [&](Harness& h) {
             inner = h.top_window();
             EXPECT_EQ(h.window_text(inner), "Inner");
             EXPECT_FALSE(IsWindowEnabled(Seen::get().dialog));
             // Half a second is 5 ticks, of which the check asks for 4.
             before = Seen::get().ticks;
             h.pass_time(500);
         },
         [&] { EXPECT_GE(Seen::get().ticks - before, 4); }},
        {"OK ends it", [&](Harness& h) { h.press_button(inner, IDOK); },
         [&] {
             EXPECT_FALSE(IsWindow(inner));
             EXPECT_EQ(Seen::get().answers, std::vector<int>{kInnerOk});
             EXPECT_TRUE(IsWindowEnabled(Seen::get().dialog));
             EXPECT_EQ(focus_id(), kApply);
         }},
        {"escape", key(VK_ESCAPE), nullptr},
    };
    EXPECT_EQ(run(steps), IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// The screenshot is taken in a check, while the dialog is still open. It shows what the template,
// fill and draw_item produce, so a visible change to any of them also changes the comparison.
TEST_F(EverythingTest, TheWholeDialogLooksRight) {
    const std::vector<Step> steps = {
        {"check Loud", click(kLoud), nullptr},
        {"select an owner-drawn item",
         [](Harness& h) {
             RECT r;
             // The click is placed a little way in from the corner of the item's rectangle, so
             // that it falls inside item 2 and not on its edge.
             send(kOwnerList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
             h.click(item(kOwnerList), r.left + 4, r.top + 4);
         },
         [this] {
             h.expect_matches_golden(h.screenshot(Seen::get().dialog),
                                     "tests/platform/integration/golden/everything.png");
         }},
        {"escape", key(VK_ESCAPE), nullptr},
    };
    EXPECT_EQ(run(steps), IDCANCEL);
}

}  // namespace
}  // namespace integration_test
