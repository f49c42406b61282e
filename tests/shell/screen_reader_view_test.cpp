// The main window as a screen reader reads it: every control named as a
// person reads the window, whatever order its template gives the labels, and
// the program used through what a screen reader does, with nothing of the
// program written for it.
#include <gtest/gtest.h>

#include "platform/user/core/accessible_tree.h"
#include "tests/support/sonatine_session.h"

namespace {

using platform::host::AccessibleNode;
using platform::host::AccessibleRole;
using platform::user::AccessibleTree;
using sonatine_test::SonatineSession;

struct Named {
    int id;
    AccessibleRole role;
    const char* name;
};

// The labels of the lists, the field and the scroll bar stand above or beside
// them; in the template most of them come after what they name.
const Named kNames[] = {
    {IDC_PLAY, AccessibleRole::PushButton, "Play"},
    {IDC_QUEUEALL, AccessibleRole::PushButton, "Queue All"},
    {IDC_CLEAR, AccessibleRole::PushButton, "Clear"},
    {IDC_RANDOM, AccessibleRole::CheckBox, "Random Play"},
    {IDC_BOTH, AccessibleRole::RadioButton, "Both"},
    {IDC_FILES, AccessibleRole::List, "Audio Files:"},
    {IDC_DIRS, AccessibleRole::List, "Directories:"},
    {IDC_QUEUELIST, AccessibleRole::List, "Playlist Queue - [untitled]"},
    {IDC_DRIVES, AccessibleRole::ComboBox, "Drives:"},
    {IDC_FILENAME, AccessibleRole::Text, "Filename:"},
    {IDC_SCROLL, AccessibleRole::ScrollBar, "Position:"},
    {IDC_STATUS, AccessibleRole::Label, "Ready"},
    {IDC_LENGTH, AccessibleRole::Label, "0.00 sec."},
};

TEST(ScreenReaderView, EveryControlHasTheNameAPersonReadsForIt) {
    SonatineSession s;
    s.start();
    platform::host::headless::HeadlessAccessibility& access = s.h.host().accessibility();
    AccessibleNode frame = access.node(AccessibleTree::window_id(hwndMain));
    EXPECT_EQ(frame.role, AccessibleRole::Frame);
    EXPECT_EQ(frame.name, "Sonatine");
    for (const Named& n : kNames) {
        SCOPED_TRACE(n.name);
        AccessibleNode node = access.node(AccessibleTree::window_id(s.item(n.id)));
        EXPECT_EQ(node.role, n.role);
        EXPECT_EQ(node.name, n.name);
    }
    // A field's contents are its text, not its name.
    EXPECT_EQ(access.node(AccessibleTree::window_id(s.item(IDC_FILENAME))).text, "*.wav, *.mid, *.rmi");
}

TEST(ScreenReaderView, QueueAllAndPlayThroughTheirActionsAndReadWhatChanges) {
    SonatineSession s;
    s.write_wave("one.wav", 1.0);
    s.write_wave("two.wav", 1.0);
    s.start();
    platform::host::headless::HeadlessAccessibility& access = s.h.host().accessibility();
    access.listen(true);
    access.clear_events();
    platform::host::AccessibleId main = AccessibleTree::window_id(hwndMain);
    access.request_action(access.find(AccessibleRole::PushButton, "Queue All", main));
    s.h.run_until_idle();
    platform::host::AccessibleId queue = access.find(AccessibleRole::List, "Playlist Queue - [untitled]", main);
    std::vector<platform::host::AccessibleId> items = access.children(queue);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(access.node(items[0]).name, "c:\\one.wav");

    access.request_action(access.find(AccessibleRole::PushButton, "Play", main));
    s.h.advance(300);
    EXPECT_EQ(access.answers(), (std::vector<bool>{true, true}));
    EXPECT_EQ(access.node(main).name, "Sonatine - ONE.WAV");
    bool status_said = false, caption_said = false;
    for (const platform::host::AccessibleEvent& e : access.events()) {
        if (e.type != platform::host::AccessibleEventType::NameChanged) continue;
        status_said |= e.id == AccessibleTree::window_id(s.item(IDC_STATUS)) && e.text == "Playing";
        caption_said |= e.id == main && e.text == "Sonatine - ONE.WAV";
    }
    EXPECT_TRUE(status_said);
    EXPECT_TRUE(caption_said);
}

}  // namespace
