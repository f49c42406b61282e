// Every command of the two menus does something a person sees: a window opens
// (a dialog, a message box, the Recorder, the help viewer), the window goes, or
// it shows something else. Items grayed before any popup opens wait for
// something playing or recording, and the tests of those states choose them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/program_resources.h"
#include "tests/recorder/recorder_session.h"
#include "tests/support/sonatine_session.h"

namespace {

using platform::harness::Harness;
using recorder_test::kRate;
using recorder_test::RecorderSession;
using sonatine_test::SonatineSession;

// The commands of a menu bar of popups that can be chosen before anything runs.
std::vector<UINT> enabled_commands(const MENUTEMPLATE& menu) {
    std::vector<UINT> ids;
    for (int p = 0; p < menu.itemCount; ++p)
        for (int i = 0; i < menu.items[p].itemCount; ++i) {
            const MENUITEMTEMPLATE& it = menu.items[p].items[i];
            if (!(it.flags & (MF_SEPARATOR | MF_GRAYED | MF_POPUP))) ids.push_back(it.id);
        }
    return ids;
}

bool same_picture(const platform::host::Image& a, const platform::host::Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Watches one command sent to `window` as the menu sends it: every window it
// opens is noted and closed as soon as it waits for the user; `back` runs when
// `window` itself waits again (a modal window's loop).
class Watch {
public:
    Watch(Harness& h, HWND window)
        : h_(h), window_(window), texts_(h.describe(window)), picture_(h.screenshot(window)), top_(h.top_window()) {}

    void send(UINT id, std::function<void()> back = nullptr) {
        back_ = std::move(back);
        h_.allow_unused_responders();  // most commands open nothing
        close_what_opens();
        SendMessage(window_, WM_COMMAND, id, 0);
    }
    // Something opened, the window went, or it reads or looks different.
    bool showed_something() const {
        if (!opened_.empty() || !IsWindow(window_)) return true;
        // The texts change at once; the picture once the loop has painted.
        return h_.top_window() != top_ || h_.describe(window_) != texts_ ||
               !same_picture(picture_, h_.screenshot(window_));
    }

private:
    void close_what_opens() {
        h_.respond([this](Harness& h) {
            const HWND top = h.top_window();
            if (top == window_) {
                if (back_) back_();
                return;
            }
            if (opened_.empty()) opened_ = h.window_text(top);
            // As a person would: Escape, then Alt+F4.
            tries_ = top == last_ ? tries_ + 1 : 0;
            last_ = top;
            switch (tries_) {
                case 0:
                    h.key(VK_ESCAPE);
                    break;
                case 1:
                    h.key(VK_F4, platform::host::kModAlt);
                    break;
                default:
                    ADD_FAILURE() << "cannot close " << h.window_text(top);
                    return;
            }
            close_what_opens();
        });
    }

    Harness& h_;
    HWND window_;
    std::string texts_;
    platform::host::Image picture_;
    HWND top_;
    std::string opened_;
    HWND last_ = 0;
    int tries_ = 0;
    std::function<void()> back_;
};

class MainWindowCommand : public ::testing::TestWithParam<UINT> {};
class RecorderCommand : public ::testing::TestWithParam<UINT> {};

std::string command_name(const ::testing::TestParamInfo<UINT>& info) { return "Command" + std::to_string(info.param); }

TEST_P(MainWindowCommand, ShowsSomething) {
    SonatineSession s;
    s.write_wave("a.wav", 0.5);
    s.write_wave("b.wav", 0.5);
    s.start();
    // One file queued and chosen in the queue, another chosen in the files:
    // something to play, queue, save and remove.
    s.h.click(s.item(IDC_FILES), 5, 5);
    s.press(IDC_QUEUE);
    s.h.click(s.item(IDC_QUEUELIST), 5, 5);
    s.h.click(s.item(IDC_FILES), 5, 18);
    Watch watch(s.h, hwndMain);
    watch.send(GetParam());
    s.h.run_until_idle();
    EXPECT_TRUE(watch.showed_something());
}

TEST_P(RecorderCommand, ShowsSomething) {
    RecorderSession s;
    s.supply(std::vector<float>(kRate, 0.25f));
    std::unique_ptr<Watch> watch;
    bool came_back = false, showed = false;
    // A short recording first: something to save, test and throw away.
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] {
        s.wait(300);
        s.press(IDC_RECSTOP);
    });
    s.then([&] {
        watch = std::make_unique<Watch>(s.h, s.recorder());
        watch->send(GetParam(), [&] {
            came_back = true;
            showed = watch->showed_something();
            // Whatever stays open closes without saving.
            s.then([&] {
                if (s.box()) s.answer(IDNO);
            });
            s.press(IDC_EXIT);
        });
    });
    s.run();
    ASSERT_TRUE(watch) << "the Recorder did not open";
    // A command that closes the Recorder never comes back to it.
    EXPECT_TRUE(showed || !came_back);
}

INSTANTIATE_TEST_SUITE_P(Menus, MainWindowCommand, ::testing::ValuesIn(enabled_commands(multiPlayerMenu)),
                         command_name);
INSTANTIATE_TEST_SUITE_P(Menus, RecorderCommand, ::testing::ValuesIn(enabled_commands(recorderMenu)), command_name);

}  // namespace
