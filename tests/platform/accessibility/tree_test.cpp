// The tree a screen reader reads: what each kind of control is called and
// shows, where it stands, and how its states follow the window's.
#include <gtest/gtest.h>

#include "accessibility_fixture.h"

namespace access_test {
namespace {

using namespace platform::host;

// Reads the accessibility tree of the shared dialog and compares it with the windows behind it:
// roles, names, labels, parents, states and screen positions. A table holds what each kind of
// control must show, and one test walks it; the others change a control and read its node again.
// None of them turns listening on, so the answers have to be right without any events. Ids are
// made from a window, or from a list and a position, and may outlive what they name; the last
// tests check that such an id is then reported as not existing.
struct KindCase {
    int id;
    AccessibleRole role;
    const char* name;
    uint64_t has;        // states it must have
    uint64_t lacks;      // states it must not have
    const char* action;  // its first action, "" for none
};

// What a control has while it and its dialog are shown and enabled. Disabling takes away the first
// two, hiding the last two.
constexpr uint64_t kUsable = kStateEnabled | kStateSensitive | kStateVisible | kStateShowing;

// A state in neither mask is not checked, so a row with 0 under lacks forbids nothing. Where two
// rows differ in one state, each guards the other: OK must have kStateDefault and Play must not.
const KindCase kKinds[] = {
    {kFiles, AccessibleRole::List, "Files:", kUsable | kStateFocusable, 0, ""},
    {kQueue, AccessibleRole::List, "Queue:", kUsable | kStateFocusable, 0, ""},
    {kName, AccessibleRole::Text, "Name:", kUsable | kStateEditable | kStateSingleLine, kStateMultiLine, ""},
    {kDrive, AccessibleRole::ComboBox, "Drive:", kUsable | kStateExpandable, kStateExpanded, "press"},
    {kBar, AccessibleRole::ScrollBar, "Position:", kUsable | kStateHorizontal, kStateFocusable, ""},
    {kPlay, AccessibleRole::PushButton, "Play", kUsable | kStateFocusable, kStateDefault, "click"},
    {IDOK, AccessibleRole::PushButton, "OK", kUsable | kStateDefault, 0, "click"},
    {kLoud, AccessibleRole::CheckBox, "Loud", kUsable | kStateCheckable, kStateChecked, "toggle"},
    {kRed, AccessibleRole::RadioButton, "Red", kUsable | kStateCheckable, kStateChecked, "click"},
    {kGroup, AccessibleRole::Panel, "Colour", kUsable, kStateFocusable, ""},
    {kSkip, AccessibleRole::PushButton, "Skip", kUsable | kStateFocusable, 0, "click"},
    {kRandom, AccessibleRole::CheckBox, "Random Play", kUsable | kStateCheckable, kStateChecked, "toggle"},
    {kWave, AccessibleRole::RadioButton, "Wave", kUsable | kStateCheckable, 0, "click"},
    {kFilesLabel, AccessibleRole::Label, "Files:", kUsable, kStateFocusable, ""},
    {kFarLabel, AccessibleRole::Label, "Far below:", kUsable, 0, ""},
};

TEST_F(AccessTest, EachKindOfControlHasItsRoleNameStatesAndAction) {
    HWND d = open_dialog();
    for (const KindCase& c : kKinds) {
        // Puts the row's name into any failure message, as the checks below are the same lines for
        // each row.
        SCOPED_TRACE(c.name);
        AccessibleId id = control(d, c.id);
        ASSERT_TRUE(access().exists(id));
        AccessibleNode n = access().node(id);
        EXPECT_EQ(n.role, c.role);
        EXPECT_EQ(n.name, c.name);
        // Requires all the bits of the mask, where a plain test for non-zero would pass with one
        // of them.
        EXPECT_EQ(n.states & c.has, c.has);
        EXPECT_EQ(n.states & c.lacks, 0u);
        // An action missing from the list and "" in the table count as equal. The conditional
        // yields a std::string, so the texts are compared and not the pointers.
        EXPECT_EQ(n.actions.empty() ? "" : n.actions[0], c.action);
        EXPECT_EQ(n.parent, id_of(d));
    }
}

TEST_F(AccessTest, AStaticTextLabelsTheControlItStandsBeforeOrAbove) {
    HWND d = open_dialog();
    // The label before the list in the tab order names it; the one before the
    // combo box stands far below it, so the one above it does.
    EXPECT_EQ(node(d, kFiles).labelled_by, control(d, kFilesLabel));
    // The link has to be readable from both ends, from the list to its label and from the label to
    // its list.
    EXPECT_EQ(node(d, kFilesLabel).label_for, control(d, kFiles));
    // kDriveLabel starts at 72 and is 8 high, so it ends at 80, just where the combo box begins,
    // and at the same left edge, 70. kFarLabel comes right before the combo box in the template
    // but starts at 118, so tab order alone must not decide.
    EXPECT_EQ(node(d, kDrive).labelled_by, control(d, kDriveLabel));
    EXPECT_EQ(node(d, kFarLabel).label_for, kNoAccessible);
    SetDlgItemText(d, kQueueLabel, "Queue - [mix.pla]");
    // The list's own text is never set; its name is read from the label, so it follows the label's
    // new text.
    EXPECT_EQ(node(d, kQueue).name, "Queue - [mix.pla]");
}

TEST_F(AccessTest, TheTreeRunsFromTheProgramThroughTheDialogToEveryItem) {
    HWND d = open_dialog();
    SendDlgItemMessage(d, kFiles, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one.wav"));
    SendDlgItemMessage(d, kFiles, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("two.mid"));
    SendDlgItemMessage(d, kDrive, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("c: [music]"));

    std::vector<AccessibleId> tops = access().children(kAccessibleApplication);
    ASSERT_EQ(tops, std::vector<AccessibleId>{id_of(d)});
    AccessibleNode dialog = access().node(id_of(d));
    EXPECT_EQ(dialog.role, AccessibleRole::Frame);
    EXPECT_EQ(dialog.name, "Access");
    EXPECT_TRUE(dialog.states & kStateActive);

    // Every child in the tab order, decorations left out, each knowing its place.
    std::vector<AccessibleId> children = access().children(id_of(d));
    // Of the 22 controls in the template 20 remain: the shaded panel and the black rectangle are
    // left out, while the group box stays.
    EXPECT_EQ(children.size(), std::size(kItems) - 2);
    EXPECT_EQ(std::count(children.begin(), children.end(), control(d, kPanel)), 0);
    EXPECT_EQ(std::count(children.begin(), children.end(), control(d, kRect)), 0);
    EXPECT_FALSE(access().exists(control(d, kPanel)));
    for (size_t i = 0; i < children.size(); ++i) {
        AccessibleNode n = access().node(children[i]);
        EXPECT_EQ(n.parent, id_of(d));
        EXPECT_EQ(n.index_in_parent, static_cast<int>(i));
    }
    // The panel comes first in the template, so leaving it out makes the label child 0; the
    // indexes above count only the children that are kept.
    EXPECT_EQ(children[0], control(d, kFilesLabel));

    std::vector<AccessibleId> items = access().children(control(d, kFiles));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(access().node(items[1]).name, "two.mid");
    EXPECT_EQ(access().node(items[1]).role, AccessibleRole::ListItem);
    EXPECT_EQ(access().node(items[1]).parent, control(d, kFiles));
    EXPECT_EQ(access().node(items[1]).index_in_parent, 1);
    EXPECT_EQ(access().node(items[1]).actions, std::vector<std::string>{"activate"});

    // The combo box holds its dropped list, which holds the drives.
    std::vector<AccessibleId> combo = access().children(control(d, kDrive));
    ASSERT_EQ(combo.size(), 1u);
    EXPECT_EQ(access().node(combo[0]).role, AccessibleRole::List);
    EXPECT_EQ(access().node(combo[0]).parent, control(d, kDrive));
    EXPECT_EQ(access().node(access().children(combo[0]).at(0)).name, "c: [music]");
}

TEST_F(AccessTest, StatesFollowTheWindowsAndTheirControls) {
    HWND d = open_dialog();
    HWND files = GetDlgItem(d, kFiles);
    // Ten items are more than the list can show: it is 40 dialog units high, about five lines of
    // text. Selecting item 9 therefore scrolls item 0 out of view.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
        SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));

    SendDlgItemMessage(d, kLoud, BM_SETCHECK, 1, 0);
    EXPECT_TRUE(node(d, kLoud).states & kStateChecked);
    SetFocus(GetDlgItem(d, kName));
    EXPECT_TRUE(node(d, kName).states & kStateFocused);
    EnableWindow(GetDlgItem(d, kPlay), FALSE);
    EXPECT_EQ(node(d, kPlay).states & (kStateEnabled | kStateSensitive), 0u);
    ShowWindow(GetDlgItem(d, kSkip), SW_HIDE);
    EXPECT_EQ(node(d, kSkip).states & (kStateVisible | kStateShowing), 0u);

    // The selected item is selected; only the items scrolled into view are showing.
    SendMessage(files, LB_SETCURSEL, 9, 0);
    std::vector<AccessibleId> items = access().children(id_of(files));
    EXPECT_TRUE(access().node(items[9]).states & kStateSelected);
    EXPECT_FALSE(access().node(items[8]).states & kStateSelected);
    EXPECT_TRUE(access().node(items[9]).states & kStateShowing);
    EXPECT_FALSE(access().node(items[0]).states & kStateShowing);
    EXPECT_EQ(access().node(id_of(files)).selected, std::vector<int>{9});

    // A window disabled by a modal run disables everything in it.
    EnableWindow(d, FALSE);
    // The list itself was not disabled, only the dialog around it, so its state, and that of its
    // items, has to take the windows above it into account.
    EXPECT_FALSE(node(d, kFiles).states & kStateSensitive);
    EXPECT_FALSE(access().node(items[9]).states & kStateSensitive);
}

TEST_F(AccessTest, ExtentsAreWhereTheControlsAreDrawnAndFindThemAgain) {
    HWND d = open_dialog();
    HWND play = GetDlgItem(d, kPlay);
    RECT r;
    GetWindowRect(play, &r);
    // The extents are in screen coordinates, as GetWindowRect's are, but hold a width and a height
    // in place of the right and bottom edges.
    AccessibleRect e = access().node(id_of(play)).extents;
    EXPECT_EQ(e.x, r.left);
    EXPECT_EQ(e.y, r.top);
    EXPECT_EQ(e.width, r.right - r.left);
    EXPECT_EQ(e.height, r.bottom - r.top);
    EXPECT_EQ(access().at_point(kAccessibleApplication, e.x + 2, e.y + 2), id_of(play));

    HWND files = GetDlgItem(d, kFiles);
    SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("first"));
    SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("second"));
    AccessibleRect second = access().node(AccessibleTree::item_id(files, 1)).extents;
    RECT item;
    // LB_GETITEMRECT answers in the list's client coordinates, so the corner is moved to the
    // screen before it is compared.
    SendMessage(files, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    POINT at{item.left, item.top};
    ClientToScreen(files, &at);
    EXPECT_EQ(second.x, at.x);
    EXPECT_EQ(second.y, at.y);
    // The search must go down to the item under the point and not stop at the list that holds it.
    EXPECT_EQ(access().at_point(kAccessibleApplication, second.x + 1, second.y + 1), AccessibleTree::item_id(files, 1));
}

TEST_F(AccessTest, AListOfThirtyThousandItemsAnswersForAnyOfThem) {
    HWND d = open_dialog();
    HWND queue = GetDlgItem(d, kQueue);
    for (int i = 0; i < 30000; ++i) {
        std::string entry = "c:\\music\\" + std::to_string(i) + ".wav";
        // The list box keeps its own copy of the text, so entry may go at the end of each round.
        SendMessage(queue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
    AccessibleNode list = access().node(id_of(queue));
    EXPECT_EQ(list.child_count, 30000);
    AccessibleId item = AccessibleTree::item_id(queue, 29999);
    EXPECT_EQ(access().node(item).name, "c:\\music\\29999.wav");
    EXPECT_EQ(access().node(item).index_in_parent, 29999);
    // Positions run from 0 to 29999, so 30000 is the first that names nothing; item_id still makes
    // an id for it.
    EXPECT_FALSE(access().exists(AccessibleTree::item_id(queue, 30000)));
}

TEST_F(AccessTest, AnObjectThatWentNamesNothing) {
    HWND d = open_dialog();
    // Both ids are taken while their objects exist and are asked about afterwards, as a screen
    // reader may hold on to one.
    AccessibleId play = control(d, kPlay);
    HWND files = GetDlgItem(d, kFiles);
    SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("only"));
    AccessibleId item = AccessibleTree::item_id(files, 0);
    SendMessage(files, LB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(access().exists(item));
    // Destroying the dialog destroys its child windows too, so the button's id goes with it and
    // the program is left with no children.
    DestroyWindow(d);
    EXPECT_FALSE(access().exists(play));
    EXPECT_TRUE(access().children(kAccessibleApplication).empty());
}

}  // namespace
}  // namespace access_test
