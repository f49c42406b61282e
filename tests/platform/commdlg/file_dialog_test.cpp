// The open and save dialogs confirmed in each way a person confirms them, and
// cancelled: what they show, what they write back into the record. Keys go to
// the control that has the focus when they arrive, so a step that moves the
// focus or changes what is shown ends its responder.
#include "tests/platform/commdlg/file_dialog_fixture.h"

using namespace commdlg_test;

// Runs GetOpenFileName and GetSaveFileName from start to finish and checks the record, the buffers
// and the error code afterwards. The calls are modal, so the responders must be queued first; they
// run in order while the dialog is up, and the last one has to close it. Expectations inside a
// responder look at the live controls, and those after the call look at what was written back.
// Several tests open more than one dialog with the same record, to show what carries over and what
// is left alone.
TEST_F(FileDialogTest, OpenShowsTheCurrentDirectoryAndConfirmsATypedName) {
    // Starts as true, so the EXPECT_FALSE after the call also proves that the responder ran.
    bool owner_enabled = true;
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        owner_enabled = IsWindowEnabled(owner) != FALSE;
        EXPECT_EQ(h.window_text(box), "Open");
        EXPECT_EQ(GetWindow(box, GW_OWNER), owner);
        EXPECT_EQ(text(box, ids::kNameEdit), "*.pla");
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), ids::kNameEdit);
        EXPECT_EQ(items(box, ids::kFileList), (std::vector<std::string>{"a.pla", "b.pla"}));
        EXPECT_EQ(items(box, ids::kFolderList), (std::vector<std::string>{"c:\\", "music", "old"}));
        EXPECT_EQ(SendDlgItemMessage(box, ids::kFolderList, LB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(text(box, ids::kPathText), "c:\\music");
        EXPECT_EQ(items(box, ids::kTypeCombo), (std::vector<std::string>{"Playlist (*.pla)", "All Files (*.*)"}));
        EXPECT_EQ(items(box, ids::kDriveCombo), (std::vector<std::string>{"c: system", "d: tunes"}));
        EXPECT_EQ(SendDlgItemMessage(box, ids::kDriveCombo, CB_GETCURSEL, 0, 0), 0);
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(box, ids::kReadOnly)));
        // The typed text replaces the *.pla in the field, and the capitals come back in lower case
        // in file.
        h.type("B.PLA\r");
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_FALSE(owner_enabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_STREQ(file, "c:\\music\\b.pla");
    EXPECT_STREQ(title, "b.pla");
    // "c:\music\" is 9 characters, so the name starts at 9; "b." takes two more, so the extension
    // starts at 11.
    EXPECT_EQ(ofn.nFileOffset, 9u);
    EXPECT_EQ(ofn.nFileExtension, 11u);
    EXPECT_EQ(ofn.nFilterIndex, 1u);
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

// Each way of choosing a file from the list ends with the same record.
TEST_F(FileDialogTest, AFileChosenInTheListIsConfirmed) {
    using Steps = std::vector<std::function<void(Harness&)>>;
    // Looked up anew in each step, since every case opens a dialog of its own.
    const auto box = [](Harness& h) { return h.top_window(); };
    const struct {
        const char* how;
        Steps steps;
    } cases[] = {
        {"double click", {[&](Harness& h) { click_item(h, box(h), ids::kFileList, "b.pla", true); }}},
        {"click then OK", {[&](Harness& h) {
             click_item(h, box(h), ids::kFileList, "b.pla", false);
             h.press_button(box(h), IDOK);
         }}},
        {"Tab, arrows and Enter",
         {[](Harness& h) { h.key(VK_TAB); }, [](Harness& h) { h.key(VK_DOWN); },
          [&](Harness& h) {
              // The first Down chose a.pla and put it in the name field; the second moves on to
              // b.pla, which Enter confirms.
              EXPECT_EQ(text(box(h), ids::kNameEdit), "a.pla");
              h.key(VK_DOWN);
              h.key(VK_RETURN);
          }}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Emptied so that the path from the previous case can neither be proposed by the dialog
        // nor satisfy the check.
        file[0] = '\0';
        for (const auto& step : c.steps) h.respond(step);
        EXPECT_TRUE(GetOpenFileName(&ofn));
        EXPECT_STREQ(file, "c:\\music\\b.pla");
    }
}

// A typed pattern does not end the call: the dialog stays open, lists the matching files and keeps
// the pattern in the name field. Choosing song.wav then replaces the pattern with the name, and OK
// returns it.
TEST_F(FileDialogTest, ATypedPatternRefiltersTheListThenAFileIsChosen) {
    h.respond([](Harness& h) { h.type("*.wav\r"); });
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(items(box, ids::kFileList), std::vector<std::string>{"song.wav"});
        EXPECT_EQ(text(box, ids::kNameEdit), "*.wav");
        click_item(h, box, ids::kFileList, "song.wav", false);
    });
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(text(box, ids::kNameEdit), "song.wav");
        h.press_button(box, IDOK);
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_STREQ(file, "c:\\music\\song.wav");
    EXPECT_STREQ(title, "song.wav");
    // A typed pattern is not one of the filter pairs, so the index still names the first pair, the
    // one selected when the dialog opened.
    EXPECT_EQ(ofn.nFilterIndex, 1u);
}

TEST_F(FileDialogTest, CancelLeavesTheRecordAsItWas) {
    std::strcpy(file, "c:\\music\\a.pla");
    // 0 cancels with the button and 1 with Escape; both come after a name was typed, which must
    // not reach the record.
    for (int how : {0, 1}) {
        h.respond([how](Harness& h) {
            h.type("b.pla");
            if (how == 0)
                h.press_button(h.top_window(), IDCANCEL);
            else
                h.key(VK_ESCAPE);
        });
        EXPECT_FALSE(GetOpenFileName(&ofn));
        // A zero error code is what tells a cancelled dialog from one that failed, as both return
        // FALSE.
        EXPECT_EQ(CommDlgExtendedError(), 0u);
        EXPECT_STREQ(file, "c:\\music\\a.pla");
        EXPECT_STREQ(title, "");
    }
}

TEST_F(FileDialogTest, SaveAsProposesThePathGivenAndAddsTheDefaultExtension) {
    // The path given in file is split: its directory becomes the one shown and its last part goes
    // into the name field.
    std::strcpy(file, "c:\\music\\old\\x.pla");
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(h.window_text(box), "Save As");
        EXPECT_EQ(text(box, ids::kPathText), "c:\\music\\old");
        EXPECT_EQ(text(box, ids::kNameEdit), "x.pla");
        h.type("take1\r");
    });
    ASSERT_TRUE(GetSaveFileName(&ofn));
    EXPECT_STREQ(file, "c:\\music\\old\\take1.pla");
    // "c:\music\old\" is 13 characters and "take1." is 6, so the added extension starts at 19.
    EXPECT_EQ(ofn.nFileExtension, 19u);
    // A name with an extension keeps it; one ending in a dot has none.
    for (const auto& [typed, expected] :
         {std::pair{"take2.txt", "c:\\music\\old\\take2.txt"}, std::pair{"take3.", "c:\\music\\old\\take3"}}) {
        // The responder holds its own std::string copy of the typed name. "take3." gets no default
        // extension and loses its dot.
        h.respond([typed = std::string(typed)](Harness& h) { h.type(typed + "\r"); });
        ASSERT_TRUE(GetSaveFileName(&ofn));
        EXPECT_STREQ(file, expected);
    }
}

TEST_F(FileDialogTest, TheTitleAndTheReadOnlyBoxFollowTheRecord) {
    ofn.lpstrTitle = "Open Playlist File";
    ofn.Flags = OFN_HIDEREADONLY;
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(h.window_text(box), "Open Playlist File");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(box, ids::kReadOnly)));
        h.key(VK_ESCAPE);
    });
    EXPECT_FALSE(GetOpenFileName(&ofn));
    // Clearing the flags brings back the Read Only box, which the next responder ticks.
    ofn.Flags = 0;
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        h.press_button(box, ids::kReadOnly);
        click_item(h, box, ids::kFileList, "a.pla", true);
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    // The ticked box is reported through the same Flags field that the caller passed in.
    EXPECT_TRUE(ofn.Flags & OFN_READONLY);
}

TEST_F(FileDialogTest, TheFilterChosenIsKeptForTheNextDialogWithTheRecord) {
    // Alt+T only moves the focus to the type box, so the Down that changes the filter waits for
    // the next responder.
    h.respond([](Harness& h) { h.key('T', platform::host::kModAlt); });
    h.respond([](Harness& h) {
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), ids::kTypeCombo);
        h.key(VK_DOWN);
    });
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(items(box, ids::kFileList), (std::vector<std::string>{"a.pla", "b.pla", "song.wav"}));
        EXPECT_EQ(text(box, ids::kNameEdit), "*.*");
        click_item(h, box, ids::kFileList, "song.wav", true);
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    // The index counts from one, so All Files, the second pair, is 2, while the combo box below
    // counts from zero and gives 1.
    EXPECT_EQ(ofn.nFilterIndex, 2u);
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(SendDlgItemMessage(box, ids::kTypeCombo, CB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(items(box, ids::kFileList).size(), 3u);
        h.key(VK_ESCAPE);
    });
    EXPECT_FALSE(GetSaveFileName(&ofn));
    // Cancelling the second dialog leaves the stored index as it was.
    EXPECT_EQ(ofn.nFilterIndex, 2u);
}

TEST_F(FileDialogTest, APathThatDoesNotFitTheBufferFailsAndChangesNothing) {
    std::strcpy(file, "a.pla");
    ofn.nMaxFile = 14;  // "c:\music\a.pla" needs 15 with its zero
    // Enter alone confirms the a.pla proposed from file, and only its full path is too long for
    // the buffer.
    h.respond([](Harness& h) { h.type("\r"); });
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    EXPECT_STREQ(file, "a.pla");
    EXPECT_STREQ(title, "");
    // The offset and the filter index still hold the zeros from SetUp, so nothing in the record
    // was filled in before the failure.
    EXPECT_EQ(ofn.nFileOffset, 0u);
    EXPECT_EQ(ofn.nFilterIndex, 0u);
}

TEST_F(FileDialogTest, AWrongRecordSizeFailsWithoutADialog) {
    // Zero, one byte short and one byte over: the size must match exactly. No responder is queued,
    // as no dialog should open to need one.
    for (DWORD size :
         {0u, static_cast<DWORD>(sizeof(OPENFILENAME) - 1), static_cast<DWORD>(sizeof(OPENFILENAME) + 1)}) {
        ofn.lStructSize = size;
        EXPECT_FALSE(GetOpenFileName(&ofn));
        EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
        EXPECT_FALSE(GetSaveFileName(&ofn));
        EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    }
    EXPECT_EQ(h.top_window(), owner);
}
