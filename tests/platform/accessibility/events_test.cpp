// The events a screen reader hears as the program and the person change what
// is on the screen, and the silence while none listens.
#include <gtest/gtest.h>

#include "accessibility_fixture.h"

namespace access_test {
namespace {

using namespace platform::host;

// Drives the shared dialog with keys, clicks and direct calls, then checks which events the
// accessibility service recorded, in what order and with what contents. Most tests start from one
// helper that opens the dialog, turns listening on and empties the record, so that counts cover
// only what the test itself did. Where a test needs more set-up, it clears the record again after
// that step, or the step's own events would spoil the counts. The last test leaves listening off
// and expects the same kinds of change to record nothing.
class AccessEvents : public AccessTest {
protected:
    // The clear comes last, so the record starts empty whatever the opening or listen(true) put
    // into it; the tests that compare exact counts rely on this.
    HWND listen_to_dialog() {
        HWND d = open_dialog();
        access().listen(true);
        access().clear_events();
        return d;
    }
    // Gives the Focus events since the last clear, oldest first, so back() is where the focus went
    // last and the size is the number of moves reported.
    std::vector<AccessibleId> focus_ids() {
        std::vector<AccessibleId> ids;
        for (const AccessibleEvent& e : events(AccessibleEventType::Focus)) ids.push_back(e.id);
        return ids;
    }
    // Compares the state for equality, not as a mask, so two states joined with | do not match
    // events that carry one each; ask for them one at a time. Order and repeats are ignored.
    bool has_state_event(AccessibleId id, uint64_t state, bool on) {
        for (const AccessibleEvent& e : events(AccessibleEventType::StateChanged))
            if (e.id == id && e.state == state && e.on == on) return true;
        return false;
    }
};

TEST_F(AccessEvents, EachTabMovesTheFocusWithAnEvent) {
    HWND d = listen_to_dialog();
    SetFocus(GetDlgItem(d, kFiles));
    access().clear_events();
    // The tab stops in the order of kItems, starting after kFiles and wrapping round to it. kBar
    // and kBlue have no WS_TABSTOP, so Tab passes them by.
    const int order[] = {kQueue, kName, kDrive, kPlay, IDOK, kLoud, kRed, kSkip, kRandom, kWave, kFiles};
    for (int id : order) {
        h.key(VK_TAB);
        ASSERT_FALSE(focus_ids().empty());
        EXPECT_EQ(focus_ids().back(), control(d, id)) << id;
    }
    // Eleven Tabs must give eleven events. A control that reported its focus twice would still
    // pass the back() check in the loop, but not this one.
    EXPECT_EQ(focus_ids().size(), std::size(order));
    // The events of the first SetFocus were cleared, so this one comes from the last Tab, which
    // wraps from kWave to kFiles.
    EXPECT_TRUE(has_state_event(control(d, kFiles), kStateFocused, true));
    EXPECT_TRUE(has_state_event(control(d, kWave), kStateFocused, false));
}

TEST_F(AccessEvents, NamesAndTextsChangeAsTheyAreSet) {
    HWND d = listen_to_dialog();
    SetDlgItemText(d, kQueueLabel, "Queue - [mix.pla]");
    SetDlgItemText(d, kQueueLabel, "Queue - [mix.pla]");  // no change, no event
    SetWindowText(d, "Access - ONE.WAV");
    std::vector<AccessibleEvent> names = events(AccessibleEventType::NameChanged);
    // Three calls and three events, but not one for each: the label's first change gives two, its
    // repeat none and the title one.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].id, control(d, kQueueLabel));
    EXPECT_EQ(names[0].text, "Queue - [mix.pla]");
    // The list it labels is renamed with it.
    EXPECT_EQ(names[1].id, control(d, kQueue));
    EXPECT_EQ(names[1].text, "Queue - [mix.pla]");
    EXPECT_EQ(names[2].id, id_of(d));
    EXPECT_EQ(names[2].text, "Access - ONE.WAV");

    // Typing into a field: what went in, and where.
    SetFocus(GetDlgItem(d, kName));
    access().clear_events();
    // The a goes in at 0 and the b at 1, then the backspace takes the b out at 1: two insertions
    // and one removal.
    h.type("ab\b");
    std::vector<AccessibleEvent> in = events(AccessibleEventType::TextInserted);
    std::vector<AccessibleEvent> out = events(AccessibleEventType::TextRemoved);
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[1].text, "b");
    EXPECT_EQ(in[1].index, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, "b");
    EXPECT_EQ(out[0].index, 1);
}

TEST_F(AccessEvents, StatesChangeWithTheControls) {
    HWND d = listen_to_dialog();
    h.click_center(GetDlgItem(d, kRandom));
    EnableWindow(GetDlgItem(d, kPlay), FALSE);
    // The range is set first so that 40 lies inside it. The check below takes the last
    // ValueChanged, so an event from setting the range does no harm.
    SetScrollRange(GetDlgItem(d, kBar), SB_CTL, 0, 100, TRUE);
    SetScrollPos(GetDlgItem(d, kBar), SB_CTL, 40, TRUE);
    EXPECT_TRUE(has_state_event(control(d, kRandom), kStateChecked, true));
    EXPECT_TRUE(has_state_event(control(d, kPlay), kStateSensitive, false));
    // Disabling one control clears two states, and each is reported by an event of its own.
    EXPECT_TRUE(has_state_event(control(d, kPlay), kStateEnabled, false));
    ASSERT_FALSE(events(AccessibleEventType::ValueChanged).empty());
    EXPECT_EQ(events(AccessibleEventType::ValueChanged).back().id, control(d, kBar));
    EXPECT_EQ(access().node(control(d, kBar)).value.current, 40);
}

TEST_F(AccessEvents, ListItemsComeAndGoAndTheSelectionMoves) {
    HWND d = listen_to_dialog();
    HWND queue = GetDlgItem(d, kQueue);
    for (const char* entry : {"a.wav", "b.wav", "c.wav"})
        SendMessage(queue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    SendMessage(queue, LB_SETCURSEL, 1, 0);
    SendMessage(queue, LB_SETCURSEL, 2, 0);
    SendMessage(queue, LB_DELETESTRING, 0, 0);
    SendMessage(queue, LB_RESETCONTENT, 0, 0);

    std::vector<AccessibleEvent> added = events(AccessibleEventType::ChildAdded);
    ASSERT_EQ(added.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(added[i].id, id_of(queue));
        EXPECT_EQ(added[i].index, i);
        // The list is already empty when item_id is called here, so the ids can match only while
        // they are made from the window and the position, not from an item that still exists.
        EXPECT_EQ(added[i].child, AccessibleTree::item_id(queue, i));
    }
    EXPECT_TRUE(has_state_event(AccessibleTree::item_id(queue, 1), kStateSelected, false));
    EXPECT_TRUE(has_state_event(AccessibleTree::item_id(queue, 2), kStateSelected, true));
    // One for each LB_SETCURSEL; the deletion and the reset must add none.
    EXPECT_EQ(events(AccessibleEventType::SelectionChanged).size(), 2u);
    // The first removed, then the two left, the last first.
    std::vector<AccessibleEvent> removed = events(AccessibleEventType::ChildRemoved);
    ASSERT_EQ(removed.size(), 3u);
    EXPECT_EQ(removed[0].index, 0);
    EXPECT_EQ(removed[1].index, 1);
    EXPECT_EQ(removed[2].index, 0);
}

TEST_F(AccessEvents, MovingThroughAFocusedListOrComboBoxNamesEachItemReached) {
    HWND d = listen_to_dialog();
    HWND queue = GetDlgItem(d, kQueue), drive = GetDlgItem(d, kDrive);
    for (const char* entry : {"a.wav", "b.wav", "c.wav"}) {
        SendMessage(queue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        SendMessage(drive, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
    SendMessage(queue, LB_SETCURSEL, 0, 0);  // not focused: no item is reached
    EXPECT_TRUE(events(AccessibleEventType::ActiveDescendant).empty());
    SetFocus(queue);
    h.key(VK_DOWN);
    SetFocus(drive);
    // Nothing is selected in the combo box, so Down reaches item 0, while in the queue it went
    // from 0 to 1. Two events in all also means that SetFocus alone names no item.
    h.key(VK_DOWN);
    std::vector<AccessibleEvent> reached = events(AccessibleEventType::ActiveDescendant);
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[0].child, AccessibleTree::item_id(queue, 1));
    AccessibleId list = access().children(id_of(drive)).at(0);
    EXPECT_EQ(reached[1].child, access().children(list).at(0));
    // The combo box's own selection moved with its list's.
    bool combo_said = false;
    for (const AccessibleEvent& e : events(AccessibleEventType::SelectionChanged)) combo_said |= e.id == id_of(drive);
    EXPECT_TRUE(combo_said);
}

TEST_F(AccessEvents, WindowsAppearActivateAndGo) {
    HWND d = listen_to_dialog();
    // The template has no WS_VISIBLE, so this dialog starts hidden. What its creation and renaming
    // record is cleared, yet WindowCreated is expected below: that event comes with showing the
    // window.
    HWND second = CreateDialogIndirect(0, &kTemplate, d, recording_proc);
    SetWindowText(second, "Second");
    access().clear_events();
    ShowWindow(second, SW_SHOWNORMAL);
    h.run_until_idle();
    DestroyWindow(second);
    h.run_until_idle();

    std::vector<AccessibleEventType> windows;
    // Picks by rank, so it relies on the enumerators from WindowCreated onward being window
    // events; another kind added after them would end up in this list.
    for (const AccessibleEvent& e : access().events())
        if (e.type >= AccessibleEventType::WindowCreated) windows.push_back(e.type);
    using T = AccessibleEventType;
    // Shown and activated, then the first one active again as the second goes.
    std::vector<AccessibleEventType> expected{T::WindowCreated,   T::WindowDeactivated, T::WindowActivated,
                                              T::WindowDestroyed, T::WindowDeactivated, T::WindowActivated};
    EXPECT_EQ(windows, expected);
    EXPECT_EQ(events(T::WindowCreated)[0].text, "Second");
    EXPECT_EQ(events(T::WindowActivated)[0].id, id_of(second));
    EXPECT_EQ(events(T::WindowActivated)[1].id, id_of(d));
    std::vector<AccessibleEvent> app_added, app_removed;
    for (const AccessibleEvent& e : events(T::ChildAdded))
        if (e.id == kAccessibleApplication) app_added.push_back(e);
    for (const AccessibleEvent& e : events(T::ChildRemoved))
        if (e.id == kAccessibleApplication) app_removed.push_back(e);
    ASSERT_EQ(app_added.size(), 1u);
    EXPECT_EQ(app_added[0].child, id_of(second));
    ASSERT_EQ(app_removed.size(), 1u);
    EXPECT_EQ(app_removed[0].child, id_of(second));
}

TEST_F(AccessEvents, NoneAreMadeWhileNoneListens) {
    HWND d = open_dialog();
    ASSERT_FALSE(access().listening());
    // Between them these steps move the focus, check a box, rename a label and its list, add an
    // item and show a window.
    h.key(VK_TAB);
    h.click_center(GetDlgItem(d, kLoud));
    SetDlgItemText(d, kQueueLabel, "Queue - [mix.pla]");
    SendDlgItemMessage(d, kQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a.wav"));
    ShowWindow(CreateDialogIndirect(0, &kTemplate, d, recording_proc), SW_SHOWNORMAL);
    h.run_until_idle();
    EXPECT_TRUE(access().events().empty());
}

}  // namespace
}  // namespace access_test
