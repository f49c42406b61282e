// Walking directories and drives inside the file dialogs: the lists follow,
// and the current drive and directory stay where the user left them.
#include "tests/platform/commdlg/file_dialog_fixture.h"

using namespace commdlg_test;

// Moves the open dialog between directories by double click, typed name, drive box and keyboard,
// then checks the path text, the lists and the current directory left behind. A move takes effect
// at once and outlives Cancel; the test with OFN_NOCHANGEDIR shows the starting directory
// restored. Each move ends its responder, so the next one reads lists that have been filled again.
// The dialog shows paths in lower case, while cwd() returns them in capitals.
TEST_F(FileDialogTest, ADoubleClickedFolderIsEnteredAndStaysCurrentAfterCancel) {
    h.respond([](Harness& h) { click_item(h, h.top_window(), ids::kFolderList, "old", true); });
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(text(box, ids::kPathText), "c:\\music\\old");
        EXPECT_EQ(items(box, ids::kFolderList), (std::vector<std::string>{"c:\\", "music", "old"}));
        EXPECT_EQ(SendDlgItemMessage(box, ids::kFolderList, LB_GETCURSEL, 0, 0), 2);
        EXPECT_EQ(items(box, ids::kFileList), std::vector<std::string>{"x.pla"});
        // The low word is the depth in the tree and the high word the kind of folder: old is at
        // level 2 and is the current one, kind 1.
        EXPECT_EQ(SendDlgItemMessage(box, ids::kFolderList, LB_GETITEMDATA, 2, 0), MAKELONG(2, 1));
        click_item(h, box, ids::kFolderList, "c:\\", true);
    });
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(items(box, ids::kFolderList), (std::vector<std::string>{"c:\\", "music"}));
        // Seen from the root, music is at level 1 and is now a subfolder that can be entered, kind
        // 2.
        EXPECT_EQ(SendDlgItemMessage(box, ids::kFolderList, LB_GETITEMDATA, 1, 0), MAKELONG(1, 2));
        h.key(VK_ESCAPE);
    });
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(cwd(), "C:\\");
}

// A directory or a drive typed in the File Name field is changed to; the
// field then shows the pattern again.
TEST_F(FileDialogTest, TypedDirectoriesAndDrivesAreChangedTo) {
    const struct {
        const char* typed;
        const char* path;
        const char* drive;
    } cases[] = {
        {"old", "C:\\MUSIC\\OLD", "c: system"},
        {"..", "C:\\", "c: system"},
        {"c:\\music\\old\\", "C:\\MUSIC\\OLD", "c: system"},
        {"d:", "D:\\", "d: tunes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case leaves the drive and directory where it went, so both are put back first;
        // drive 3 is C:, counting A: as 1.
        ASSERT_EQ(dos_setdrive(3), 0);
        ASSERT_EQ(dos_chdir("c:\\music"), 0);
        h.respond([&](Harness& h) { h.type(std::string(c.typed) + "\r"); });
        h.respond([&](Harness& h) {
            HWND box = h.top_window();
            EXPECT_EQ(text(box, ids::kNameEdit), "*.pla");
            char drive[32] = "";
            // The inner message gets the selected row and the outer one its text, so this checks
            // the drive shown and not just that it is in the list.
            SendDlgItemMessage(box, ids::kDriveCombo, CB_GETLBTEXT,
                               static_cast<WPARAM>(SendDlgItemMessage(box, ids::kDriveCombo, CB_GETCURSEL, 0, 0)),
                               reinterpret_cast<LPARAM>(drive));
            EXPECT_STREQ(drive, c.drive);
            h.key(VK_ESCAPE);
        });
        EXPECT_FALSE(GetOpenFileName(&ofn));
        EXPECT_EQ(cwd(), c.path);
    }
}

TEST_F(FileDialogTest, ADriveChosenInTheDrivesBoxListsItsFiles) {
    // Alt+V moves the focus to the drives box, and Down in the next responder goes from c: to d:.
    h.respond([](Harness& h) { h.key('V', platform::host::kModAlt); });
    h.respond([](Harness& h) { h.key(VK_DOWN); });
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(text(box, ids::kPathText), "d:\\");
        EXPECT_EQ(items(box, ids::kFileList), std::vector<std::string>{"tune.pla"});
        click_item(h, box, ids::kFileList, "tune.pla", true);
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_STREQ(file, "d:\\tune.pla");
    // Confirming a file on another drive leaves that drive current.
    EXPECT_EQ(cwd(), "D:\\");
}

// With the focus in the directories list, Enter opens the selected folder instead of confirming
// the dialog. The focus stays in the list, so Alt+N is needed to get back to the name field before
// typing.
TEST_F(FileDialogTest, EnterInTheDirectoriesListOpensTheFolderChosenThere) {
    h.respond([](Harness& h) { h.key('D', platform::host::kModAlt); });
    h.respond([](Harness& h) {
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), ids::kFolderList);
        // Down goes from music, the current folder in row 1, to old in row 2.
        h.key(VK_DOWN);
        h.key(VK_RETURN);
    });
    h.respond([](Harness& h) {
        EXPECT_EQ(text(h.top_window(), ids::kPathText), "c:\\music\\old");
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), ids::kFolderList);
        h.key('N', platform::host::kModAlt);
    });
    h.respond([](Harness& h) { h.type("x.pla\r"); });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_STREQ(file, "c:\\music\\old\\x.pla");
}

TEST_F(FileDialogTest, TheInitialDirectoryAndNoChangeDir) {
    // The initial directory takes the place of the current one, c:\music, which SetUp chose.
    ofn.lpstrInitialDir = "c:\\music\\old";
    ofn.Flags = OFN_NOCHANGEDIR;
    h.respond([&](Harness& h) {
        EXPECT_EQ(text(h.top_window(), ids::kPathText), "c:\\music\\old");
        // Two steps up from c:\music\old pass c:\music and end at c:\.
        h.type("..\\..\r");
    });
    h.respond([&](Harness& h) {
        EXPECT_EQ(text(h.top_window(), ids::kPathText), "c:\\");
        h.type("readme.txt\r");
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_STREQ(file, "c:\\readme.txt");
    // The file came from the root, yet the current directory is again the one from before the
    // call, because of OFN_NOCHANGEDIR.
    EXPECT_EQ(cwd(), "C:\\MUSIC");
}
