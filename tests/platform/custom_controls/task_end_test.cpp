// A task that ends with the library's windows still open: their faces are
// released while the graphics table that holds them is still there (the
// sanitizer build sees any use of a table already gone).
#include "tests/platform/custom_controls/controls_fixture.h"

#include "platform/hosts/headless/headless_host.h"
#include "platform/kernel/host_in_use.h"
#include "platform/platform.h"

namespace controls_test {
namespace {

TEST(TaskEnd, WindowsLeftOpenGoBeforeTheGraphicsTheyRelease) {
    platform::host::headless::HeadlessHost host;  // outlives the task, as the desktop does
    platform::Platform platform;
    platform::kernel::install_host(host.interfaces());
    add_test_resources();
    ASSERT_GT(LoadLibrary("custctl.dll"), 32);
    HWND owner = CreateWindow("BUTTON", "Owner", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, 0, 0, kInstance, nullptr);
    HWND faced =
        CreateWindow("CustBtn", "", kChild, 5, 5, 10, 10, owner, static_cast<HMENU>(kFaced), kInstance, nullptr);
    ASSERT_NE(faced, 0);
    RECT r;
    GetWindowRect(faced, &r);
    EXPECT_EQ(r.right - r.left, kFaceWidth) << "the faces were loaded";
    // The task ends here, the windows and the library with it.
}

}  // namespace
}  // namespace controls_test
