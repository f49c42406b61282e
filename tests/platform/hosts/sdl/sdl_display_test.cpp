// The sdl host on SDL's offscreen video driver: windows as asked for, frames
// presented scaled and only where dirty, wakes that reach a waiting loop, and
// drops that arrive whole.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <thread>

#include "platform/hosts/sdl/sdl_display.h"
#include "platform/hosts/sdl/sdl_events.h"
#include "platform/hosts/sdl/sdl_session.h"

namespace platform::host::sdl {
namespace {

// Anything but 1, so that a mix-up of logical and screen pixels changes the results.
constexpr int kScale = 2;

// Set before every session: SDL forgets its hints when it quits.
struct OffscreenDriver {
    // The override priority makes the hint win over an SDL_VIDEODRIVER set in the environment, so
    // the tests open no windows on a real desktop.
    OffscreenDriver() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }
};

class SdlDisplayTest : public ::testing::Test {
protected:
    // Empties the queue, so that events from setting up a session or a window are not counted as
    // results of the test.
    void drain() {
        Event ignored;
        while (events.poll(ignored)) {}
    }

    // Members are built in this order and destroyed in reverse: the driver hint must stand before
    // the session is built, and the display and events must be gone before the session ends.
    // GoogleTest builds a new fixture, and so a new session, for each test.
    OffscreenDriver driver;
    SdlSession session;
    SdlDisplay display{kScale};
    SdlEvents events{kScale};
};

Image filled(int width, int height, uint32_t colour) {
    return Image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, colour)};
}

// Takes screen pixels, not logical ones. The surface's pitch is in bytes, so the row is found
// through a byte pointer before it is read as 32-bit pixels. The top byte is masked off because it
// carries no colour. The surface is fetched on each call, as SDL invalidates the old one when the
// window is resized.
uint32_t screen_pixel(NativeWindow window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(window));
    const auto* row = reinterpret_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

TEST_F(SdlDisplayTest, WindowsHaveTheAskedForKindSizeAndTitle) {
    struct Case {
        WindowKind kind;
        bool resizable;
        // Flags that must all be set, and flags of which none may be; other flags are left
        // unchecked.
        Uint32 wanted, unwanted;
    };
    const Case cases[] = {
        {WindowKind::Normal, false, 0, SDL_WINDOW_RESIZABLE | SDL_WINDOW_BORDERLESS},
        {WindowKind::Normal, true, SDL_WINDOW_RESIZABLE, SDL_WINDOW_BORDERLESS},
        {WindowKind::Popup, false, SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU, SDL_WINDOW_RESIZABLE},
    };
    for (const Case& c : cases) {
        WindowDesc desc;
        desc.kind = c.kind;
        desc.resizable = c.resizable;
        desc.x = 30;
        desc.y = 20;
        desc.width = 40;
        desc.height = 25;
        desc.title = "Caf\xC3\xA9";
        NativeWindow id = display.create_window(desc);
        ASSERT_NE(id, 0u);
        SDL_Window* window = SDL_GetWindowFromID(id);
        Uint32 flags = SDL_GetWindowFlags(window);
        EXPECT_EQ(flags & c.wanted, c.wanted);
        EXPECT_EQ(flags & c.unwanted, 0u);
        EXPECT_TRUE(flags & SDL_WINDOW_SHOWN);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w, 40 * kScale);
        EXPECT_EQ(h, 25 * kScale);
        EXPECT_STREQ(SDL_GetWindowTitle(window), "Caf\xC3\xA9");
        display.destroy_window(id);
        // SDL no longer finds the id, which shows that the window itself is gone and not merely
        // hidden.
        EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
    }
}

TEST_F(SdlDisplayTest, HiddenWindowStaysHiddenUntilShown) {
    WindowDesc desc;
    desc.width = 10;
    desc.height = 10;
    desc.visible = false;
    NativeWindow id = display.create_window(desc);
    EXPECT_TRUE(SDL_GetWindowFlags(SDL_GetWindowFromID(id)) & SDL_WINDOW_HIDDEN);
    display.set_visible(id, true);
    EXPECT_TRUE(SDL_GetWindowFlags(SDL_GetWindowFromID(id)) & SDL_WINDOW_SHOWN);
}

TEST_F(SdlDisplayTest, PresentsOnlyTheDirtyRectanglesScaled) {
    WindowDesc desc;
    desc.width = 6;
    desc.height = 4;
    NativeWindow id = display.create_window(desc);
    // Paints the whole window first, so that pixels outside the later dirty rectangles have a
    // known colour to keep.
    display.present(id, filled(6, 4, 0x102030), {{0, 0, 6, 4}});
    Image frame = filled(6, 4, 0xA0B0C0);
    // One odd pixel at logical (2, 1), the corner of the first dirty rectangle, makes a shifted
    // copy visible: it must fill screen columns 4 to 5 and rows 2 to 3.
    frame.pixels[1 * 6 + 2] = 0x00FF00;
    // The second rectangle reaches past the frame and must be cut, not overrun.
    display.present(id, frame, {{2, 1, 2, 2}, {5, 3, 4, 4}});
    for (int y = 0; y < 4 * kScale; ++y) {
        for (int x = 0; x < 6 * kScale; ++x) {
            int lx = x / kScale, ly = y / kScale;
            // The second rectangle, cut to the 6 by 4 frame, leaves just the logical pixel (5, 3).
            bool dirty = (lx >= 2 && lx < 4 && ly >= 1 && ly < 3) || (lx == 5 && ly == 3);
            uint32_t want = dirty ? frame.at(lx, ly) : 0x102030u;
            ASSERT_EQ(screen_pixel(id, x, y), want) << x << "," << y;
        }
    }
}

TEST_F(SdlDisplayTest, PresentsAtTheNewSizeAfterAGeometryChange) {
    WindowDesc desc;
    desc.width = 4;
    desc.height = 4;
    NativeWindow id = display.create_window(desc);
    display.present(id, filled(4, 4, 0x111111), {{0, 0, 4, 4}});
    // Wider but lower than before, so a surface kept from the old size fails in both directions: 8
    // by 8 screen pixels become 18 by 6.
    display.set_geometry(id, 5, 5, 9, 3);
    display.present(id, filled(9, 3, 0x222222), {{0, 0, 9, 3}});
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(id));
    EXPECT_EQ(surface->w, 9 * kScale);
    EXPECT_EQ(surface->h, 3 * kScale);
    EXPECT_EQ(screen_pixel(id, 9 * kScale - 1, 3 * kScale - 1), 0x222222u);
}

TEST_F(SdlDisplayTest, ClipboardKeepsText) {
    display.set_clipboard("queue \xE2\x99\xAA");
    // The offscreen driver keeps the clipboard in SDL itself.
    EXPECT_EQ(display.clipboard(), "queue \xE2\x99\xAA");
}

TEST_F(SdlDisplayTest, WakesFromAnotherThreadReachAWaitAsOneEvent) {
    drain();
    Event out;
    // The second argument is a deadline on SDL's tick clock, not a duration. The current tick has
    // already come, so the wait gives up instead of blocking.
    EXPECT_FALSE(events.wait(out, SDL_GetTicks64())) << "nothing waits";
    std::thread waker([this] {
        events.wake();
        events.wake();
    });
    // Joining first puts both wakes ahead of the wait, so the count of one event does not depend
    // on thread timing.
    waker.join();
    ASSERT_TRUE(events.wait(out, UINT64_MAX));
    EXPECT_EQ(out.type, EventType::Wake);
    EXPECT_FALSE(events.poll(out)) << "two wakes before the loop looked make one event";
    events.wake();
    ASSERT_TRUE(events.poll(out)) << "a wake after the loop looked is a new event";
    EXPECT_EQ(out.type, EventType::Wake);
}

// SDL hands a drop over file by file; the core gets one event with all of them,
// and text dragged in, or a drop of nothing, gives no event.
TEST_F(SdlDisplayTest, ADropArrivesAsOneEventWithItsFiles) {
    NativeWindow window = display.create_window(WindowDesc{WindowKind::Normal, 0, 10, 10, 40, 30, "drop"});
    drain();
    auto push = [&](Uint32 type, const char* file) {
        SDL_Event e{};
        e.drop.type = type;
        e.drop.windowID = window;
        // The receiver of a drop event has to free its file name with SDL_free, so each event
        // needs its own copy from SDL's allocator.
        e.drop.file = file ? SDL_strdup(file) : nullptr;
        SDL_PushEvent(&e);
    };
    // The text comes between two files of one drop, so it must be skipped without ending the drop
    // or losing the files already gathered. The second begin and complete pair holds no file and
    // must yield nothing.
    push(SDL_DROPBEGIN, nullptr);
    push(SDL_DROPFILE, "/music/a b.wav");
    push(SDL_DROPTEXT, "some text");
    push(SDL_DROPFILE, "/music/c.mid");
    push(SDL_DROPCOMPLETE, nullptr);
    push(SDL_DROPBEGIN, nullptr);
    push(SDL_DROPCOMPLETE, nullptr);

    Event e;
    std::vector<Event> drops;
    while (events.poll(e))
        if (e.type == EventType::Drop) drops.push_back(e);
    // Stops the test here on a wrong count, as the next lines index the first drop.
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].window, window);
    EXPECT_EQ(drops[0].files, (std::vector<std::string>{"/music/a b.wav", "/music/c.mid"}));
    display.destroy_window(window);
}

}  // namespace
}  // namespace platform::host::sdl
