// Runs Sonatine on the headless host the way its start-up does, over a drive
// table of temporary directories, for the program's tests. The harness plays the
// part of the message loop, offering every message to the main window's dialog
// keyboard first, as the program's own loop does.
//
//     SonatineSession s;                 // C: is an empty temporary directory
//     s.write_wave("music\\a.wav", 1.0); // c:\music\a.wav, one second
//     s.start();                          // WinMain's steps up to its loop
//     s.h.click_center(GetDlgItem(hwndMain, IDC_PLAY));
//     s.h.advance(1500);
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/dos.h"
#include "platform/dos/drives.h"
#include "platform/kernel/instance.h"
#include "platform/kernel/resources.h"
#include "platform/platform.h"
#include "platform/user.h"
#include "recorder/recorder_window.h"
#include "resources/program_resources.h"
#include "shell/main_window.h"
#include "shell/player_state.h"
#include "shell/program_state.h"
#include "shell/start_up.h"

namespace sonatine_test {

// Temporary host directories standing for drives, set as the drive table for the
// object's life. C: always exists; `extra` adds entries in the table's syntax with
// {tmp} standing for a fresh temporary directory, e.g. "D={tmp}:ramdisk".
class TempDrives {
public:
    explicit TempDrives(const std::string& extra = "") {
        base_ = std::filesystem::temp_directory_path() /
                ("sonatine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_ / "c");
        std::string table = "C=" + (base_ / "c").string() + ":fixed:TESTDISK";
        std::string rest = extra;
        for (int n = 0; !rest.empty(); ++n) {
            const size_t end = rest.find(';');
            std::string entry = rest.substr(0, end);
            rest = end == std::string::npos ? "" : rest.substr(end + 1);
            const size_t at = entry.find("{tmp}");
            if (at != std::string::npos) {
                const auto dir = base_ / ("d" + std::to_string(n));
                std::filesystem::create_directories(dir);
                entry.replace(at, 5, dir.string());
            }
            table += ";" + entry;
        }
        setenv("SONATINE_DRIVES", table.c_str(), 1);
        // Recordings in progress are kept here, not in the user's own folder.
        setenv("XDG_STATE_HOME", (base_ / "state").c_str(), 1);
        platform::dos::reload_drives();
        dos_setdrive(3);
        dos_chdir("C:\\");
    }
    ~TempDrives() {
        unsetenv("SONATINE_DRIVES");
        unsetenv("XDG_STATE_HOME");
        platform::dos::reload_drives();
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    TempDrives(const TempDrives&) = delete;
    TempDrives& operator=(const TempDrives&) = delete;

    // The folder that holds recordings in progress.
    std::filesystem::path takes() const { return base_ / "state" / "sonatine" / "takes"; }
    // The host directory of drive C:.
    std::filesystem::path c() const { return base_ / "c"; }
    // The host directory made for {tmp} in entry n of `extra`, counting from 0.
    std::filesystem::path extra(int n) const { return base_ / ("d" + std::to_string(n)); }
    // The host path of a path under C: written the DOS way ("music\\a.wav").
    std::filesystem::path host(const std::string& dosRelative) const {
        std::string p = dosRelative;
        for (char& ch : p)
            if (ch == '\\') ch = '/';
        return c() / p;
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path base_;
};

// A run of the program in a task of its own, with the program's variables as a
// run finds them: every session is one, so a test may run several.
class ProgramTask {
public:
    ProgramTask() { InitProgramState(); }

private:
    platform::Platform task_;
};

class SonatineSession {
public:
    explicit SonatineSession(const std::string& extraDrives = "") : drives(extraDrives) {
        // A run of the program in a task of its own starts with its variables
        // as WinMain sets them, and with its resources, as its start-up gives them.
        platform::kernel::add_resources(platform::kernel::task_instance(), programResources, programResourceCount);
        h.set_message_filter([](MSG* m) { return hwndMain != 0 && IsDialogMessage(hwndMain, m); });
    }
    ~SonatineSession() {
        if (hwndMain && IsWindow(hwndMain)) {
            SendMessage(hwndMain, WM_CLOSE, 0, 0);
            h.run_until_idle();
        }
        if (started_) EndSonatine(library_);
    }

    // WinMain's steps before its loop, then the loop until idle (the posted
    // initialisation included).
    void start(HINSTANCE previous = 0) {
        library_ = StartSonatine(platform::kernel::task_instance(), previous);
        started_ = true;
        ASSERT_NE(hwndMain, 0) << "the main window was not created";
        h.run_until_idle();
    }

    // As the platform's start-up of the task does it: the previous-instance
    // decision (which takes a running first instance's classes), then start().
    // Returns the previous instance WinMain was given.
    HINSTANCE start_as_task() {
        const HINSTANCE previous = platform::kernel::previous_instance();
        start(previous);
        return previous;
    }

    HWND item(int id) const { return GetDlgItem(hwndMain, id); }
    // Replaces the Filename field's text the way a person does, then presses Queue.
    void type_and_queue(const std::string& text) {
        h.click_center(item(IDC_FILENAME));
        h.key(VK_HOME);
        h.key(VK_END, platform::host::kModShift);
        h.key(VK_DELETE);
        h.type(text);
        press(IDC_QUEUE);
    }
    std::string text(int id) const { return h.window_text(item(id)); }
    void press(int id) { h.click_center(item(id)); }
    // A menu command as the menu sends it once chosen.
    void command(int id) {
        SendMessage(hwndMain, WM_COMMAND, static_cast<WPARAM>(id), 0);
        h.run_until_idle();
    }
    std::vector<std::string> list_items(int id) const {
        std::vector<std::string> items;
        const LRESULT n = SendMessage(item(id), LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < n; ++i) {
            char buffer[256] = {};
            SendMessage(item(id), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
            items.emplace_back(buffer);
        }
        return items;
    }
    // Queues `entries` copies of `path` at once, as a long playlist would.
    void fill_queue(int entries, LPCSTR path = "c:\\x.wav") {
        SendMessage(hwndQueue, WM_SETREDRAW, 0, 0);
        for (int i = 0; i < entries; ++i) SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(path));
        SendMessage(hwndQueue, WM_SETREDRAW, 1, 0);
    }

    // A 16-bit PCM wave file of a 440 Hz tone under C:, made with no library.
    void write_wave(const std::string& dosRelative, double seconds, int rate = 22050, int channels = 1) {
        const auto path = drives.host(dosRelative);
        std::filesystem::create_directories(path.parent_path());
        const uint32_t frames = static_cast<uint32_t>(seconds * rate);
        const uint32_t bytes = frames * channels * 2;
        std::ofstream f(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4);
        u32(36 + bytes);
        f.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(static_cast<uint16_t>(channels));
        u32(static_cast<uint32_t>(rate));
        u32(static_cast<uint32_t>(rate * channels * 2));
        u16(static_cast<uint16_t>(channels * 2));
        u16(16);
        f.write("data", 4);
        u32(bytes);
        for (uint32_t i = 0; i < frames; ++i) {
            const auto v = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
            for (int c = 0; c < channels; ++c) u16(static_cast<uint16_t>(v));
        }
    }
    void write_file(const std::string& dosRelative, const std::string& bytes) {
        const auto path = drives.host(dosRelative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    // First, so that the run is the task of everything below.
    ProgramTask run_;

public:
    TempDrives drives;
    platform::harness::Harness h;

private:
    HINSTANCE library_ = 0;
    bool started_ = false;
};

}  // namespace sonatine_test
