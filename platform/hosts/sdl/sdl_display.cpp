#include "platform/hosts/sdl/sdl_display.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/hosts/sdl/pixel_scaler.h"
#include "platform/hosts/sdl/x11_popup_mapping.h"

namespace platform::host::sdl {

namespace {

SDL_SystemCursor system_cursor(CursorShape shape) {
    switch (shape) {
        case CursorShape::Wait:
            return SDL_SYSTEM_CURSOR_WAIT;
        case CursorShape::IBeam:
            return SDL_SYSTEM_CURSOR_IBEAM;
        case CursorShape::Arrow:
            break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

// The frame's pixels as an SDL surface, without copying them.
SDL_Surface* wrap_frame(const Image& frame) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.pixels.data()), frame.width, frame.height, 32,
                                              frame.width * 4, SDL_PIXELFORMAT_RGB888);
}

bool is_popup(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_POPUP_MENU) != 0; }

void show(SDL_Window* window) {
    if (!is_popup(window) || !X11PopupMapping::show(window)) SDL_ShowWindow(window);
}

void hide(SDL_Window* window) {
    if (!is_popup(window) || !X11PopupMapping::hide(window)) SDL_HideWindow(window);
}

bool holds_frame_pixels(const SDL_Surface* target) {
    Uint32 format = target->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SdlDisplay::SdlDisplay(int scale, std::function<void()> beep) : scale_(scale), beep_(std::move(beep)) {}

SdlDisplay::~SdlDisplay() {
    for (SDL_Cursor* cursor : cursors_) {
        if (cursor != nullptr) SDL_FreeCursor(cursor);
    }
}

Uint32 SdlDisplay::window_flags(const WindowDesc& desc) {
    // Shown only once its icon is set, so the desktop never shows it without one.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (desc.kind == WindowKind::Popup) {
        // A menu's kind keeps it borderless, above everything and off the taskbar,
        // and lets it appear without taking the focus from its owner.
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
    } else if (desc.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    // The desktop offers no way to take the minimise box away: desc.minimizable is
    // honoured by the core's own system menu only.
    return flags;
}

NativeWindow SdlDisplay::create_window(const WindowDesc& desc) {
    SDL_Window* window = SDL_CreateWindow(desc.title.c_str(), desc.x * scale_, desc.y * scale_, desc.width * scale_,
                                          desc.height * scale_, window_flags(desc));
    if (window == nullptr) return 0;
    NativeWindow id = SDL_GetWindowID(window);
    // An owned window stays above its owner: the desktop learns whose it is.
    if (SDL_Window* owner = SDL_GetWindowFromID(desc.owner)) SDL_SetWindowModalFor(window, owner);
    if (desc.icon != nullptr) set_icon(id, *desc.icon);
    if (desc.visible) show(window);
    return id;
}

void SdlDisplay::destroy_window(NativeWindow window) {
    if (SDL_Window* w = SDL_GetWindowFromID(window)) SDL_DestroyWindow(w);
}

void SdlDisplay::set_title(NativeWindow window, const std::string& utf8) {
    if (SDL_Window* w = SDL_GetWindowFromID(window)) SDL_SetWindowTitle(w, utf8.c_str());
}

void SdlDisplay::set_icon(NativeWindow window, const Image& icon) {
    SDL_Window* w = SDL_GetWindowFromID(window);
    if (w == nullptr || icon.width <= 0 || icon.height <= 0) return;
    // The icon's top byte is its alpha, which is SDL's ARGB layout.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32,
                                           icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(w, surface);
    SDL_FreeSurface(surface);
}

void SdlDisplay::set_visible(NativeWindow window, bool visible) {
    SDL_Window* w = SDL_GetWindowFromID(window);
    if (w == nullptr) return;
    if (visible) {
        show(w);
    } else {
        hide(w);
    }
}

void SdlDisplay::set_geometry(NativeWindow window, int x, int y, int width, int height) {
    SDL_Window* w = SDL_GetWindowFromID(window);
    if (w == nullptr) return;
    SDL_SetWindowPosition(w, x * scale_, y * scale_);
    SDL_SetWindowSize(w, width * scale_, height * scale_);
}

void SdlDisplay::minimize(NativeWindow window) {
    if (SDL_Window* w = SDL_GetWindowFromID(window)) SDL_MinimizeWindow(w);
}

void SdlDisplay::raise(NativeWindow window) {
    if (SDL_Window* w = SDL_GetWindowFromID(window)) SDL_RaiseWindow(w);
}

// SDL_RaiseWindow only asks a window manager for the focus; with none, nobody
// answers, so the X focus is set directly as well.
void SdlDisplay::take_focus(NativeWindow window) {
    if (SDL_Window* w = SDL_GetWindowFromID(window)) SDL_SetWindowInputFocus(w);
}

void SdlDisplay::present(NativeWindow window, const Image& frame, const std::vector<Rect>& dirty) {
    SDL_Window* w = SDL_GetWindowFromID(window);
    if (w == nullptr) return;
    // Asked for at every present: SDL makes a new one after the window's size changed.
    SDL_Surface* target = SDL_GetWindowSurface(w);
    if (target == nullptr) return;
    // A frame and a window of different sizes meet only while a resize is under way.
    int width = std::min(frame.width, target->w / scale_);
    int height = std::min(frame.height, target->h / scale_);
    std::vector<Rect> areas;
    for (const Rect& rect : dirty) {
        Rect area = clip_to(rect, width, height);
        if (area.width > 0 && area.height > 0) areas.push_back(area);
    }
    if (areas.empty()) return;
    if (holds_frame_pixels(target)) {
        present_scaled(target, frame, areas);
    } else {
        present_converted(target, frame, areas);
    }
    std::vector<SDL_Rect> screen_rects;
    for (const Rect& area : areas) screen_rects.push_back(on_screen(area));
    SDL_UpdateWindowSurfaceRects(w, screen_rects.data(), static_cast<int>(screen_rects.size()));
}

void SdlDisplay::present_scaled(SDL_Surface* target, const Image& frame, const std::vector<Rect>& areas) {
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    for (const Rect& area : areas) {
        copy_scaled(frame, area, scale_, static_cast<uint32_t*>(target->pixels), target->pitch);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

// For a screen of another pixel layout: SDL converts, scaling by whole pixels.
void SdlDisplay::present_converted(SDL_Surface* target, const Image& frame, const std::vector<Rect>& areas) {
    SDL_Surface* source = wrap_frame(frame);
    if (source == nullptr) return;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    for (const Rect& area : areas) {
        SDL_Rect from{area.x, area.y, area.width, area.height};
        SDL_Rect to = on_screen(area);
        SDL_BlitScaled(source, &from, target, &to);
    }
    SDL_FreeSurface(source);
}

SDL_Rect SdlDisplay::on_screen(const Rect& area) const {
    return SDL_Rect{area.x * scale_, area.y * scale_, area.width * scale_, area.height * scale_};
}

void SdlDisplay::set_cursor(CursorShape shape) {
    SDL_Cursor*& cursor = cursors_[static_cast<size_t>(shape)];
    if (cursor == nullptr) cursor = SDL_CreateSystemCursor(system_cursor(shape));
    if (cursor != nullptr) SDL_SetCursor(cursor);
}

void SdlDisplay::beep(unsigned) {
    // Every kind of beep sounds the same tone, as on a machine without a sound scheme.
    if (beep_) beep_();
}

void SdlDisplay::set_clipboard(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

std::string SdlDisplay::clipboard() {
    char* text = SDL_GetClipboardText();
    std::string result = (text != nullptr) ? text : "";
    SDL_free(text);
    return result;
}

int SdlDisplay::scale() const { return scale_; }

Rect SdlDisplay::screen() const {
    SDL_Rect bounds{0, 0, 640 * scale_, 480 * scale_};
    SDL_GetDisplayUsableBounds(0, &bounds);
    return Rect{bounds.x / scale_, bounds.y / scale_, bounds.w / scale_, bounds.h / scale_};
}

}  // namespace platform::host::sdl
