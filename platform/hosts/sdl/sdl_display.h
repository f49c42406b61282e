// The sdl host's Display: one SDL window per top-level window of the platform,
// presented through the window's own framebuffer (no renderer, no smoothing).
// A window's NativeWindow is its SDL window identifier, which SDL's events carry.
// It draws nothing itself: the core hands it finished frames.
//
// Every position and size crossing this class is in logical pixels; it multiplies
// them by the integer scale on the way to the screen.
#pragma once

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_video.h>

#include <array>
#include <functional>

#include "platform/host/host.h"

namespace platform::host::sdl {

class SdlDisplay : public Display {
public:
    // Needs SDL's video subsystem running. `scale` is the factor from choose_scale;
    // `beep` sounds the beep (through the host's sound output), if given.
    explicit SdlDisplay(int scale, std::function<void()> beep = {});
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay() override;

    NativeWindow create_window(const WindowDesc& desc) override;
    void destroy_window(NativeWindow window) override;
    void set_title(NativeWindow window, const std::string& utf8) override;
    void set_icon(NativeWindow window, const Image& icon) override;
    void set_visible(NativeWindow window, bool visible) override;
    void set_geometry(NativeWindow window, int x, int y, int width, int height) override;
    void minimize(NativeWindow window) override;
    void raise(NativeWindow window) override;
    void take_focus(NativeWindow window) override;
    void present(NativeWindow window, const Image& frame, const std::vector<Rect>& dirty) override;
    void set_cursor(CursorShape shape) override;
    void beep(unsigned type) override;
    void set_clipboard(const std::string& utf8) override;
    std::string clipboard() override;
    int scale() const override;
    Rect screen() const override;

private:
    static Uint32 window_flags(const WindowDesc& desc);
    void present_scaled(SDL_Surface* target, const Image& frame, const std::vector<Rect>& areas);
    void present_converted(SDL_Surface* target, const Image& frame, const std::vector<Rect>& areas);
    SDL_Rect on_screen(const Rect& area) const;

    int scale_;
    std::array<SDL_Cursor*, 3> cursors_{};
    std::function<void()> beep_;
};

}  // namespace platform::host::sdl
