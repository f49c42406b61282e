// The program started as WinMain starts it, for the tests of the delay dialog,
// the About box and help; and the typing a person does in a dialog's field.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "platform/user.h"
#include "shell/main_window.h"
#include "shell/player_state.h"
#include "tests/support/sonatine_session.h"

namespace dialogs_test {

// Selects the whole text of the field with the focus and types over it; an
// empty text deletes it.
inline void ReplaceText(platform::harness::Harness& h, const std::string& text) {
    h.key(VK_HOME);
    h.key(VK_END, platform::host::kModShift);
    if (text.empty())
        h.key(VK_DELETE);
    else
        h.type(text);
}

// Alt+Space, as a person opens the system menu of the active window.
inline void OpenSystemMenu(platform::harness::Harness& h) {
    h.key_down(VK_MENU);
    h.type(" ");
    h.key_up(VK_MENU);
}

class DialogsTest : public ::testing::Test {
protected:
    DialogsTest() : h(s.h) {}

    void SetUp() override { s.start(); }

    sonatine_test::SonatineSession s;
    platform::harness::Harness& h;
};

}  // namespace dialogs_test
