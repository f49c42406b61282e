// Two drives of temporary host directories, the current directory c:\music with
// a few files and a subdirectory, an owner window and a dialog record set up as
// a program sets it up; helpers to read and click the dialog's lists.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/commdlg.h"
#include "platform/commdlg/file_dialog_template.h"
#include "platform/dos.h"
#include "platform/dos/drives.h"
#include "harness/harness.h"
#include "platform/user.h"

namespace commdlg_test {

using platform::harness::Harness;
namespace ids = platform::commdlg;

// Gives each open and save dialog test a private pair of drives made from a temporary host
// directory. SetUp creates the files, names the directories in SONATINE_DRIVES, reloads the drives
// and points the dialog record at the fixture's own buffers. The static helpers read a running
// dialog through control messages, and click_item turns an item's text into an index, then a
// rectangle, then a mouse position. TearDown withdraws the drives before it deletes the directory.
inline const char kFilter[] = "Playlist (*.pla)\0*.pla\0All Files (*.*)\0*.*\0";

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the name has to be a writable array.
        char name[] = "/tmp/sonatine-commdlg-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        base_ = name;
        for (const char* f :
             {"c/music/a.pla", "c/music/b.pla", "c/music/song.wav", "c/music/old/x.pla", "c/readme.txt", "d/tune.pla"})
            touch(f);
        const std::string spec =
            "C=" + (base_ / "c").string() + ":fixed:SYSTEM;D=" + (base_ / "d").string() + ":cdrom:TUNES";
        setenv("SONATINE_DRIVES", spec.c_str(), 1);
        // The variable must be set before this reload, and the reload must come before dos_chdir,
        // which needs the new C drive.
        platform::dos::reload_drives();
        ASSERT_EQ(dos_chdir("c:\\music"), 0);
        owner = CreateWindow("BUTTON", "Owner", WS_POPUP | WS_VISIBLE, 100, 80, 500, 340, 0, 0, 0, nullptr);
        h.run_until_idle();
        std::memset(&ofn, 0, sizeof ofn);
        ofn.lStructSize = sizeof(OPENFILENAME);
        ofn.hwndOwner = owner;
        // The filter's last written \0 and the literal's own terminator together form the empty
        // string that ends the list.
        ofn.lpstrFilter = kFilter;
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = sizeof title;
        ofn.lpstrDefExt = "pla";
    }
    void TearDown() override {
        // Unset first, so that the reload no longer finds the directories about to be removed.
        unsetenv("SONATINE_DRIVES");
        platform::dos::reload_drives();
        std::filesystem::remove_all(base_);
    }

    void touch(const std::string& relative) {
        const auto path = base_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
    static std::string cwd() {
        char buffer[80];
        return dos_getcwd(buffer, sizeof buffer) ? buffer : "";
    }
    // The texts of a list box or a combo box of the dialog.
    static std::vector<std::string> items(HWND dialog, int id) {
        // The same request has a different message for a combo box than for a list box.
        const bool combo = id == ids::kTypeCombo || id == ids::kDriveCombo;
        std::vector<std::string> out;
        const LRESULT count = SendDlgItemMessage(dialog, id, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // The text messages carry no buffer size, so an item may have at most 127 characters.
            char text[128] = "";
            SendDlgItemMessage(dialog, id, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            out.emplace_back(text);
        }
        return out;
    }
    static std::string text(HWND dialog, int id) {
        char buffer[128] = "";
        GetDlgItemText(dialog, id, buffer, sizeof buffer);
        return buffer;
    }
    static int find(HWND dialog, int id, const std::string& wanted) {
        const auto all = items(dialog, id);
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == wanted) return static_cast<int>(i);
        // The failure is recorded without stopping the test; the caller goes on with item 0.
        ADD_FAILURE() << "no item " << wanted;
        return 0;
    }
    // A click (or double click) on a list item, as a person makes it.
    static void click_item(Harness& h, HWND dialog, int id, const std::string& wanted, bool twice) {
        const HWND list = GetDlgItem(dialog, id);
        RECT r{};
        // The rectangle is in the list's client coordinates: a row from 16 to 32 is clicked at y
        // 24. Nothing here scrolls, so the item must already be in view.
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(find(dialog, id, wanted)), reinterpret_cast<LPARAM>(&r));
        if (twice)
            h.double_click(list, r.left + 30, (r.top + r.bottom) / 2);
        else
            h.click(list, r.left + 30, (r.top + r.bottom) / 2);
    }

    Harness h;
    std::filesystem::path base_;
    HWND owner = 0;
    OPENFILENAME ofn{};
    char file[80] = "";
    char title[14] = "";
};

}  // namespace commdlg_test
