// Keeping a recording: the prompt before Exit, New and the end of the session,
// Save and Save As, and what a failed or cancelled save leaves.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "tests/recorder/recorder_session.h"

namespace recorder_test {
namespace {

constexpr const char* kUntitledPrompt = "The file (untitled) has changed.\nDo you want to save it?";

// What the save prompt reads; empty when the top window is not the prompt.
std::string prompt_text(RecorderSession& s) {
    HWND top = s.h.top_window();
    if (s.h.window_text(top) != "Sonatine Recorder") return "";
    return s.h.find_child_by_text(top, kUntitledPrompt) ? kUntitledPrompt : s.h.describe(top);
}

// Types a name into the Save As dialog and confirms it.
void save_as_named(RecorderSession& s, const char* name) {
    s.then([&s, name] { s.h.type(std::string(name) + "\r"); });
}

// However the Recorder is closed: the Exit button, File Exit, or the desktop's
// close button.
TEST(RecorderClosing, ExitWhileRecordingStopsThenAsks) {
    enum class Way { Button, Menu, CloseButton };
    for (Way way : {Way::Button, Way::Menu, Way::CloseButton}) {
        SCOPED_TRACE(static_cast<int>(way));
        RecorderSession s;
        s.supply(tone(2 * kRate));
        s.then([&] { s.press(IDC_RECSTART); });
        s.then([&] { s.wait(1000); });
        s.then([&] {
            switch (way) {
                case Way::Button:
                    s.press(IDC_EXIT);
                    break;
                case Way::Menu:
                    s.choose(IDM_RECEXIT);
                    break;
                case Way::CloseButton:
                    s.h.close_window(s.recorder());
                    break;
            }
        });
        s.then([&] {
            EXPECT_EQ(prompt_text(s), kUntitledPrompt);
            EXPECT_EQ(s.status(), "Stopped") << "stopped before the prompt";
            EXPECT_EQ(recorder_flags().recording, 0);
            s.answer(IDCANCEL);
        });
        s.then([&] {
            EXPECT_NE(s.recorder(), 0) << "Cancel keeps the Recorder";
            EXPECT_EQ(s.box(), 0);
            EXPECT_TRUE(recorder_modified());
            EXPECT_FALSE(recorder_busy());
            EXPECT_NE(deviceId, 0u);
        });
        s.then_popup('R', {IDM_RECSTART, IDM_RECSTOP}, [](const std::vector<bool>& grayed) {
            EXPECT_EQ(grayed, (std::vector<bool>{false, true})) << "idle";
        });
        s.then_exit_discarding();
        s.run();
        EXPECT_EQ(deviceId, 0u);
    }
}

// A Test playback is not stopped by Exit: closing the device ends it.
TEST(RecorderClosing, ExitWhileATestPlaysClosesWithOrWithoutAPrompt) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved first" : "with changes");
        RecorderSession s;
        s.supply(tone(2 * kRate));
        s.then([&] { s.press(IDC_RECSTART); });
        s.then([&] { s.wait(2000); });
        s.then([&] { s.press(IDC_RECSTOP); });
        if (saved) {
            s.then([&] { s.choose(IDM_RECSAVE); });
            save_as_named(s, "take.wav");
        }
        s.then([&] { s.press(IDC_RECTEST); });
        s.then([&] { s.wait(300); });
        s.then([&] {
            EXPECT_EQ(recorder_modified(), !saved);
            EXPECT_TRUE(s.h.host().audio_out().is_open());
            s.press(IDC_EXIT);
        });
        if (!saved) {
            s.then([&] {
                EXPECT_EQ(prompt_text(s), kUntitledPrompt);
                EXPECT_EQ(recorder_flags().testing, 1) << "no Stop before the prompt";
                EXPECT_EQ(s.status(), "Playing");
                s.answer(IDNO);
            });
        }
        s.run();
        EXPECT_EQ(deviceId, 0u);
        s.h.run_until_idle();
        // The sound device outlives the play by a second, for a next file.
        s.h.advance(1000);
        EXPECT_FALSE(s.h.host().audio_out().is_open()) << "the close ended the playback";
    }
}

TEST(RecorderClosing, NewWithoutChangesResets) {
    RecorderSession s;
    s.then([&] { s.choose(IDM_RECNEW); });
    s.then([&] {
        EXPECT_EQ(s.box(), 0) << "nothing to ask";
        EXPECT_EQ(s.status(), "Ready");
        EXPECT_EQ(s.field(IDC_RECLENGTH), "0.00");
        EXPECT_EQ(s.field(IDC_RECPOSITION), "0.00");
        EXPECT_EQ(s.caption(), "Sonatine Recorder - (untitled)");
        EXPECT_EQ(recorder_save_path(), "");
        EXPECT_NE(deviceId, 0u);
        s.press(IDC_EXIT);
    });
    s.run();
    EXPECT_EQ(deviceId, 0u);
}

// New with changes: Cancel keeps everything; No throws the recording away, and
// a new empty one is recorded from the start.
TEST(RecorderClosing, NewWithChangesAsksFirst) {
    RecorderSession s;
    s.supply(tone(3 * kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(1700); });
    s.then([&] {
        EXPECT_EQ(s.field(IDC_RECLENGTH), "1.70");
        s.choose(IDM_RECPAUSE);
    });
    s.then([&] { s.command(IDM_RECNEW); });  // grayed while busy: the handler's own Stop
    s.then([&] {
        EXPECT_EQ(prompt_text(s), kUntitledPrompt);
        EXPECT_FALSE(recorder_busy()) << "stopped before the prompt";
        s.answer(IDCANCEL);
    });
    s.then([&] {
        EXPECT_EQ(s.status(), "Stopped");
        EXPECT_TRUE(recorder_modified());
        EXPECT_EQ(s.field(IDC_RECLENGTH), "1.70") << "nothing reset";
        s.choose(IDM_RECNEW);
    });
    s.then([&] {
        EXPECT_EQ(prompt_text(s), kUntitledPrompt);
        s.answer(IDNO);
    });
    s.then([&] {
        EXPECT_EQ(s.status(), "Ready");
        EXPECT_EQ(s.field(IDC_RECLENGTH), "0.00");
        EXPECT_FALSE(recorder_modified());
        s.choose(IDM_RECSAVE);
    });
    s.then([&] {
        EXPECT_NE(s.h.find_child_by_text(s.box(), "No changes to save!"), 0) << "New cleared the changes";
        s.answer(IDOK);
    });
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(850); });
    s.then([&] {
        // The new recording starts empty: 850 ms long, not 1700 + 850.
        EXPECT_EQ(s.field(IDC_RECLENGTH), "0.85");
        s.press(IDC_RECSTOP);
    });
    s.then_exit_discarding();
    s.run();
}

TEST(RecorderClosing, SaveRightAfterOpeningHasNothingToSave) {
    RecorderSession s;
    s.then([&] { s.choose(IDM_RECSAVE); });
    s.then([&] {
        HWND box = s.box();
        ASSERT_NE(box, 0);
        EXPECT_EQ(s.h.window_text(box), "Sonatine Recorder");
        EXPECT_NE(s.h.find_child_by_text(box, "No changes to save!"), 0);
        s.answer(IDOK);
    });
    // Save As asks for a name all the same.
    s.then([&] { s.choose(IDM_RECSAVEAS); });
    s.then([&] {
        EXPECT_NE(s.box(), 0) << "the file dialog";
        EXPECT_NE(s.h.top_window(), s.recorder());
        s.h.key(VK_ESCAPE);
    });
    s.then([&] {
        EXPECT_EQ(s.box(), 0);
        EXPECT_EQ(s.caption(), "Sonatine Recorder - (untitled)");
        s.press(IDC_EXIT);
    });
    s.run();
}

// Yes in the prompt runs Save, which runs Save As for a recording never saved.
// Cancelled or failing, the Recorder and its recording stay; succeeding, it closes.
TEST(RecorderClosing, SaveAsFromThePrompt) {
    enum class Outcome { Cancelled, Failing, Succeeding };
    for (Outcome outcome : {Outcome::Cancelled, Outcome::Failing, Outcome::Succeeding}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        RecorderSession s;
        s.supply(tone(2 * kRate));
        s.then([&] { s.press(IDC_RECSTART); });
        s.then([&] { s.wait(1000); });
        s.then([&] { s.press(IDC_EXIT); });
        s.then([&] {
            EXPECT_EQ(prompt_text(s), kUntitledPrompt);
            s.answer(IDYES);
        });
        // A file-size limit makes the save's write fail as a full disk does.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        void (*signal_before)(int) = SIG_DFL;
        auto limit = [&] {
            const rlimit small{4096, before.rlim_max};
            signal_before = std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &small);
        };
        if (outcome == Outcome::Cancelled) {
            s.then([&] { s.h.key(VK_ESCAPE); });
        } else if (outcome == Outcome::Failing) {
            s.then([&] {
                limit();
                s.h.type("take.wav\r");
            });
        } else {
            save_as_named(s, "take.wav");
        }
        if (outcome == Outcome::Failing) {
            s.then([&] {
                setrlimit(RLIMIT_FSIZE, &before);
                std::signal(SIGXFSZ, signal_before);
                EXPECT_EQ(s.h.window_text(s.box()), "Save Error!");
                EXPECT_EQ(s.status(), "Saving...");
                s.answer(IDOK);
            });
        }
        if (outcome != Outcome::Succeeding) {
            s.then([&] {
                ASSERT_NE(s.recorder(), 0) << "the prompt counted as Cancel";
                EXPECT_EQ(s.box(), 0);
                EXPECT_TRUE(recorder_modified());
                EXPECT_EQ(s.caption(), "Sonatine Recorder - (untitled)");
                EXPECT_EQ(s.status(), outcome == Outcome::Failing ? "Wave File NOT Saved!" : "Stopped");
            });
            s.then_exit_discarding();
        }
        s.run();
        EXPECT_EQ(deviceId, 0u);
        EXPECT_EQ(std::filesystem::exists(s.host_file("take.wav")), outcome == Outcome::Succeeding);
    }
}

// Save while recording stops first; the caption after the save shows the title
// as the dialog gave it back, and a later Save writes to the same file without
// asking.
TEST(RecorderClosing, SaveShowsTheTitleAndSavesAgainWithoutTheDialog) {
    RecorderSession s;
    s.supply(tone(3 * kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(1000); });
    s.then([&] { s.command(IDM_RECSAVE); });  // grayed while busy: the handler's own Stop
    s.then([&] {
        EXPECT_EQ(recorder_flags().recording, 0) << "stopped before the dialog";
        s.h.type("take.wav\r");
    });
    s.then([&] {
        EXPECT_EQ(s.box(), 0);
        EXPECT_NE(recorder_file_title(), "");
        EXPECT_EQ(s.caption(), "Sonatine Recorder - " + recorder_file_title());
        EXPECT_EQ(s.status(), "Ready");
        EXPECT_FALSE(recorder_modified());
        s.press(IDC_RECSTART);
    });
    s.then([&] { s.wait(500); });
    s.then([&] { s.press(IDC_EXIT); });
    s.then([&] {
        EXPECT_NE(s.h.find_child_by_text(
                      s.h.top_window(), "The file " + recorder_file_title() + " has changed.\nDo you want to save it?"),
                  0);
        s.answer(IDYES);
    });
    s.run();
    SF_INFO info;
    EXPECT_EQ(read_sound(s.host_file("take.wav"), info).size(), static_cast<size_t>(kRate * 3 / 2))
        << "the second save wrote the whole recording";
}

// The end of the session: Stop and the prompt; Cancel refuses, No closes the
// device and lets the session end.
TEST(RecorderClosing, EndOfSessionWhileRecording) {
    RecorderSession s;
    s.supply(tone(2 * kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(500); });
    s.then([&] { s.h.end_session(); });
    s.then([&] {
        EXPECT_EQ(prompt_text(s), kUntitledPrompt);
        EXPECT_EQ(s.status(), "Stopped");
        s.answer(IDCANCEL);
    });
    s.then([&] {
        ASSERT_NE(s.recorder(), 0) << "the session goes on";
        EXPECT_TRUE(IsWindow(hwndMain));
        EXPECT_TRUE(recorder_modified());
        s.h.end_session();
    });
    s.then([&] {
        EXPECT_EQ(prompt_text(s), kUntitledPrompt);
        s.answer(IDNO);
    });
    s.run();
    EXPECT_TRUE(s.h.quit_seen());
    EXPECT_FALSE(IsWindow(hwndMain));
}

}  // namespace
}  // namespace recorder_test
