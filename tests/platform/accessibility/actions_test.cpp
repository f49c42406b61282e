// What a screen reader can do, each through what the control does for a
// person: a press is the click, a toggle the Space bar, activating an item a
// double click, a value the thumb let go there. Requests run when the loop
// next looks for work, as they do when they come from the bus.
#include <gtest/gtest.h>

#include "accessibility_fixture.h"

namespace access_test {
namespace {

using namespace platform::host;

std::vector<Told> told_of(UINT message) {
    std::vector<Told> out;
    for (const Told& t : told())
        if (t.message == message) out.push_back(t);
    return out;
}

TEST_F(AccessTest, ButtonsClickAndCheckBoxesToggleAsThePersonWould) {
    HWND d = open_dialog();
    access().request_action(control(d, kSkip));
    access().request_action(control(d, kLoud));
    access().request_action(control(d, kRandom));
    access().request_action(control(d, kBlue));
    access().request_action(control(d, kWave));
    EXPECT_TRUE(told().empty()) << "a request waits for the loop";
    h.run_until_idle();

    EXPECT_EQ(access().answers(), std::vector<bool>(5, true));
    std::vector<Told> expected{{WM_COMMAND, kSkip, BN_CLICKED},
                               {WM_COMMAND, kLoud, BN_CLICKED},
                               {WM_COMMAND, kRandom, BN_CLICKED},
                               {WM_COMMAND, kBlue, BN_CLICKED},
                               {WM_COMMAND, kWave, BN_CLICKED}};
    EXPECT_EQ(told_of(WM_COMMAND), expected);
    for (int id : {kLoud, kRandom, kBlue, kWave}) EXPECT_EQ(IsDlgButtonChecked(d, id), 1u) << id;
    EXPECT_EQ(IsDlgButtonChecked(d, kRed), 0u);
}

TEST_F(AccessTest, WhatCannotBeDoneNowAnswersFalseAndDoesNothing) {
    HWND d = open_dialog();
    EnableWindow(GetDlgItem(d, kSkip), FALSE);
    access().request_action(control(d, kSkip));
    access().request_action(control(d, kFilesLabel));  // a label has no action
    access().request_action(control(d, kLoud), 1);     // nor a second one
    access().request_action(control(d, kPanel));       // a panel is not in the tree
    access().request_select(control(d, kFiles), 0);    // an empty list has nothing to select
    h.run_until_idle();
    EXPECT_EQ(access().answers(), std::vector<bool>(5, false));
    EXPECT_TRUE(told().empty());
}

TEST_F(AccessTest, ListItemsSelectAndActivateAndComboBoxesChoose) {
    HWND d = open_dialog();
    HWND files = GetDlgItem(d, kFiles);
    for (const char* f : {"one.wav", "two.mid", "three.wav"})
        SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f));
    HWND drive = GetDlgItem(d, kDrive);
    for (const char* f : {"a:", "c: [music]"}) SendMessage(drive, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f));

    access().request_select(id_of(files), 1);
    access().request_action(AccessibleTree::item_id(files, 2));
    access().request_select(id_of(drive), 1);
    h.run_until_idle();

    EXPECT_EQ(access().answers(), std::vector<bool>(3, true));
    std::vector<Told> expected{{WM_COMMAND, kFiles, LBN_SELCHANGE},
                               {WM_COMMAND, kFiles, LBN_SELCHANGE},
                               {WM_COMMAND, kFiles, LBN_DBLCLK},
                               {WM_COMMAND, kDrive, CBN_SELCHANGE}};
    EXPECT_EQ(told_of(WM_COMMAND), expected);
    EXPECT_EQ(SendMessage(files, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessage(drive, CB_GETCURSEL, 0, 0), 1);

    // Pressing the combo box drops its list down, and again closes it.
    access().request_action(id_of(drive));
    h.run_until_idle();
    EXPECT_TRUE(access().node(id_of(drive)).states & kStateExpanded);
    access().request_action(id_of(drive));
    h.run_until_idle();
    EXPECT_FALSE(access().node(id_of(drive)).states & kStateExpanded);
}

TEST_F(AccessTest, AValueIsTheThumbLetGoThereAndTheFocusGoesWhereAsked) {
    HWND d = open_dialog();
    HWND bar = GetDlgItem(d, kBar);
    SetScrollRange(bar, SB_CTL, 0, 200, TRUE);
    access().request_value(id_of(bar), 150.4);
    access().request_value(id_of(bar), 1e9);  // kept inside the range
    access().request_focus(control(d, kName));
    h.run_until_idle();
    EXPECT_EQ(access().answers(), std::vector<bool>(3, true));
    std::vector<Told> expected{{WM_HSCROLL, SB_THUMBTRACK, 150},    {WM_HSCROLL, SB_THUMBPOSITION, 150},
                               {WM_HSCROLL, SB_ENDSCROLL, 0},       {WM_HSCROLL, SB_THUMBTRACK, 200},
                               {WM_HSCROLL, SB_THUMBPOSITION, 200}, {WM_HSCROLL, SB_ENDSCROLL, 0}};
    EXPECT_EQ(told_of(WM_HSCROLL), expected);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, kName));
}

TEST_F(AccessTest, AMessageBoxIsAnAlertThatSaysItsTextAndIsDismissedByItsButton) {
    HWND d = open_dialog();
    access().listen(true);
    access().clear_events();
    AccessibleId alert = kNoAccessible;
    AccessibleNode seen, ok;
    AccessibleId label = kNoAccessible;
    bool hit_ok = false;
    h.respond([&](platform::harness::Harness& hh) {
        alert = access().find(AccessibleRole::Alert, "Play Error!");
        seen = access().node(alert);
        label = access().find(AccessibleRole::Label, "The device is not ready.", alert);
        AccessibleId button = access().find(AccessibleRole::PushButton, "OK", alert);
        ok = access().node(button);
        // The box lies over the dialog: what is under the point is the box's.
        hit_ok = access().at_point(kAccessibleApplication, ok.extents.x + 1, ok.extents.y + 1) == button;
        access().request_action(button);
        (void)hh;
    });
    access().request_action(control(d, kPlay));
    h.run_until_idle();

    ASSERT_NE(alert, kNoAccessible);
    EXPECT_EQ(seen.text, "The device is not ready.");
    EXPECT_EQ(seen.description, "The device is not ready.");
    EXPECT_TRUE(seen.states & kStateModal);
    EXPECT_TRUE(seen.states & kStateActive);
    EXPECT_TRUE(ok.states & kStateDefault);
    EXPECT_TRUE(ok.states & kStateFocused);
    EXPECT_NE(label, kNoAccessible);
    EXPECT_TRUE(hit_ok);
    // The box appeared and took the activation, and is gone now.
    ASSERT_FALSE(events(AccessibleEventType::WindowActivated).empty());
    EXPECT_EQ(events(AccessibleEventType::WindowCreated).at(0).id, alert);
    EXPECT_EQ(events(AccessibleEventType::WindowActivated).at(0).id, alert);
    EXPECT_EQ(events(AccessibleEventType::WindowDestroyed).at(0).id, alert);
    EXPECT_EQ(access().answers(), std::vector<bool>(2, true));
    EXPECT_FALSE(access().exists(alert));
    EXPECT_EQ(access().children(kAccessibleApplication), std::vector<AccessibleId>{id_of(d)});
}

}  // namespace
}  // namespace access_test
