// Loading and freeing the library, and a machine where it is missing.
#include <cstdlib>

#include "platform/user/core/window_manager.h"
#include "tests/platform/custom_controls/controls_fixture.h"

using namespace controls_test;

namespace {

const char* const kClasses[] = {"CustDlg", "CustBtn", "CustShade", "CustRadio", "CustCheck"};

// Asks the window manager's class table directly, so a class can be checked without making a
// window of it.
bool registered(const char* name) { return platform::user::window_manager().classes().find(name) != nullptr; }

TEST(Library, LoadingRegistersTheClassesAndTheLastFreeRemovesThem) {
    platform::harness::Harness h;
    // The classes must be absent beforehand, or finding them later would not show that loading put
    // them there.
    for (const char* c : kClasses) ASSERT_FALSE(registered(c)) << c;
    HINSTANCE first = LoadLibrary("custctl.dll");
    // A full path in capitals names the same module: it must give the same handle and count as a
    // second reference.
    HINSTANCE second = LoadLibrary("C:\\WINDOWS\\SYSTEM\\CUSTCTL.DLL");
    // Handles up to 32 are error codes in the 16-bit Windows convention, so success means a value
    // above 32, not merely one that is not zero.
    ASSERT_GT(first, 32);
    EXPECT_EQ(second, first);
    for (const char* c : kClasses) EXPECT_TRUE(registered(c)) << c;
    // The window is destroyed before the library is freed, so none of this class is left when the
    // classes go.
    HWND button = CreateWindow("CustBtn", "x", WS_POPUP, 0, 0, 40, 20, 0, 0, 0, nullptr);
    EXPECT_NE(button, 0);
    DestroyWindow(button);
    FreeLibrary(second);
    for (const char* c : kClasses) EXPECT_TRUE(registered(c)) << c << " with one reference left";
    FreeLibrary(first);
    for (const char* c : kClasses) EXPECT_FALSE(registered(c)) << c;
    EXPECT_EQ(CreateWindow("CustBtn", "x", WS_POPUP, 0, 0, 40, 20, 0, 0, 0, nullptr), 0);
}

class HiddenLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        add_test_resources();
        // Set before any test body loads the library, and unset in TearDown because the
        // environment belongs to the whole process and would hide the library from later tests
        // too.
        setenv("SONATINE_HIDE_MODULES", "custctl.dll", 1);
    }
    void TearDown() override { unsetenv("SONATINE_HIDE_MODULES"); }
    platform::harness::Harness h;
};

TEST_F(HiddenLibrary, LoadFailsEveryTimeAndRegistersNothing) {
    // The second round shows that a failed load leaves nothing behind that lets the next one
    // succeed. FreeLibrary is given the error value on purpose and must cope with it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        HINSTANCE lib = LoadLibrary("custctl.dll");
        EXPECT_LE(lib, 32);
        FreeLibrary(lib);
    }
    for (const char* c : kClasses) EXPECT_FALSE(registered(c)) << c;
}

TEST_F(HiddenLibrary, ThePlatformStaysUsable) {
    ASSERT_LE(LoadLibrary("custctl.dll"), 32);
    // The program's report of the failure: the platform's own box, no owner.
    h.respond([](platform::harness::Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(h.window_text(box), "System Error");
        EXPECT_NE(h.find_child_by_text(box, "Unable to load Custom Controls"), 0);
        h.key(VK_RETURN);
    });
    EXPECT_EQ(MessageBox(0, "Unable to load Custom Controls", "System Error", MB_OK | MB_ICONHAND), IDOK);
    // Dialogs that name the library's classes cannot be made, and say so.
    EXPECT_EQ(CtlCreateDialog(kInstance, "Controls", 0, recording_proc), 0);
    // The modal call reports failure as -1, where the modeless one above returns 0. Neither may
    // leave a half-made window, which the count below checks.
    EXPECT_EQ(CtlDialogBox(kInstance, "Controls", 0, recording_proc), -1);
    EXPECT_EQ(platform::user::window_manager().windows().top_levels().size(), 0u);
    // The library's message box still shows its message, in the plain look.
    h.respond([](platform::harness::Harness& h) {
        EXPECT_NE(h.find_child_by_text(h.top_window(), "Still here"), 0);
        // No is not the default button of a Yes/No box, so IDNO shows that this press gave the
        // answer.
        h.press_button(h.top_window(), IDNO);
    });
    EXPECT_EQ(CtlMessageBox(0, "Still here", "Error!", MB_YESNO), IDNO);
}

}  // namespace
