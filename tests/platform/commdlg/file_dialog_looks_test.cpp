// What a person sees of the open and save dialogs: the classic layout with the
// folder tree, the drive pictures, and the Read Only box shown or hidden.
#include "tests/platform/commdlg/file_dialog_fixture.h"

using namespace commdlg_test;

TEST_F(FileDialogTest, GoldenOpenAndSaveDialogs) {
    ofn.lpstrTitle = "Open Playlist File";
    h.respond([&](Harness& h) {
        h.expect_matches_golden(h.screenshot(h.top_window()), "tests/platform/commdlg/golden/open.png");
        h.key(VK_ESCAPE);
    });
    GetOpenFileName(&ofn);
    ofn.lpstrTitle = nullptr;
    ofn.Flags = OFN_HIDEREADONLY;
    std::strcpy(file, "c:\\music\\old\\take1.wav");
    h.respond([](Harness& h) { h.key('V', platform::host::kModAlt); });
    h.respond([&](Harness& h) {
        h.expect_matches_golden(h.screenshot(h.top_window()), "tests/platform/commdlg/golden/save_as.png");
        h.key(VK_ESCAPE);
    });
    GetSaveFileName(&ofn);
}
