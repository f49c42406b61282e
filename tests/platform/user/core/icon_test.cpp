// Icons from an instance's resources and the system's, and the class icon that a
// top-level window's host window shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "harness/harness.h"
#include "platform/kernel/resources.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/user/core/message_log.h"

using platform::harness::Harness;

namespace {

// Builds a small icon resource byte by byte, lowest byte first, and registers it under an
// instance. The tests then follow it from LoadIcon through the window class to the image the host
// window shows, and check that decoded pixels and handles behave. System icons take the same calls
// with a null instance but can't be destroyed.
void put16(std::vector<uint8_t>& b, int v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
// The low half goes first, so 0x00000040 is stored as 40 00 00 00.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A 2-by-2 true-colour icon: red pixels, the top-right one masked out.
std::vector<uint8_t> tiny_icon() {
    std::vector<uint8_t> b;
    put16(b, 0);
    put16(b, 1);
    put16(b, 1);
    b.insert(b.end(), {2, 2, 0, 0});
    put16(b, 1);
    put16(b, 32);
    // Size of the image data: a 40-byte header, 4 pixels of 4 bytes, and 2 mask rows padded to 4
    // bytes each, 64 in all.
    put32(b, 40 + 16 + 8);
    // Offset of the image data, right after the 6-byte directory and its one 16-byte entry.
    put32(b, 22);
    put32(b, 40);
    put32(b, 2);
    put32(b, 4);  // twice the height: colour and mask
    put16(b, 1);
    put16(b, 32);
    // Six zero fields fill the header up to the 40 bytes it declares.
    for (int i = 0; i < 6; ++i) put32(b, 0);
    for (int i = 0; i < 4; ++i) b.insert(b.end(), {0x00, 0x00, 0xFF, 0x00});  // BGRA, bottom row first
    put32(b, 0x00000000);                                                     // bottom row: both opaque
    // The leftmost pixel is the highest bit of the row's first byte, so 0x40 sets the second pixel
    // only.
    put32(b, 0x00000040);                                                     // top row: the right pixel masked
    return b;
}

TEST(Icons, ResourceIconsAreDecodedAndShownAsTheClassIcon) {
    Harness h;
    // Static, because the table below holds only a pointer into these bytes.
    static const std::vector<uint8_t> bytes = tiny_icon();
    static const platform::kernel::Resource table[] = {
        {platform::kernel::ResourceType::Icon, "App", 0, bytes.data(), bytes.size()}};
    const HINSTANCE instance = 0x0555;
    platform::kernel::add_resources(instance, table, 1);
    // The resource is named "App", so the lookup has to ignore case.
    HICON icon = LoadIcon(instance, "app");
    ASSERT_NE(icon, 0);
    EXPECT_EQ(LoadIcon(instance, "other"), 0);
    user_test::MessageLog::get().clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = user_test::logging_proc;
    wc.hIcon = icon;
    wc.lpszClassName = "IconTest";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND w = CreateWindow("IconTest", "", WS_OVERLAPPED, 0, 0, 20, 20, 0, 0, instance, nullptr);
    const auto* shown = h.host().display().window(platform::user::native_window(w));
    ASSERT_NE(shown, nullptr);
    ASSERT_GT(shown->icon.width, 0);
    const platform::host::Image* image = platform::user::window_manager().cursors().icon_image(icon);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(shown->icon.pixels, image->pixels);
    // Opaque although the stored fourth byte is 0: the opacity comes from the mask.
    EXPECT_EQ(image->at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image->at(1, 0) >> 24, 0u) << "masked out";
    EXPECT_TRUE(DestroyIcon(icon));
    // The first call already ended the handle, so a second one fails.
    EXPECT_FALSE(DestroyIcon(icon));
}

TEST(Icons, SystemIconsAreStableAndCannotBeDestroyed) {
    Harness h;
    for (LPCSTR name : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        HICON icon = LoadIcon(0, name);
        ASSERT_NE(icon, 0);
        EXPECT_EQ(LoadIcon(0, name), icon);
        EXPECT_FALSE(DestroyIcon(icon));
        EXPECT_NE(platform::user::window_manager().cursors().icon_image(icon), nullptr);
    }
    EXPECT_NE(LoadIcon(0, IDI_HAND), LoadIcon(0, IDI_QUESTION));
}

}  // namespace
