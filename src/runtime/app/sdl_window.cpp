/*
 * Owns an SDL window, its renderer, and a cairo surface paired with a streaming texture of the
 * same size. For each picture the caller gets the surface from frame(), draws into it and calls
 * present(), which uploads and shows it. SDL failures in opening, texture making and full-screen
 * switching are traced, not thrown.
 */
#include "runtime/app/sdl_window.h"

#include <algorithm>
#include <string>

#include "runtime/scene/trace.h"

namespace rt {

namespace {

void traceSdl(const char* what) { trace(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

// The tighter side sets the scale: a 400x200 design in a usable 1000x1000 allows 800/400 = 2 and
// 800/200 = 4, so the window is 800x400.
Size fittingWindowSize(Size usable, double designWidth, double designHeight) {
    constexpr double kShare = 0.8;
    const double scale = std::min(usable.width * kShare / designWidth, usable.height * kShare / designHeight);
    return {std::max(1, static_cast<int>(designWidth * scale)), std::max(1, static_cast<int>(designHeight * scale))};
}

SdlWindow::SdlWindow(const char* title, Size size) {
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        traceSdl("window could not be opened");
        // Leaves renderer_ null, which is how ok() reports the failure.
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) traceSdl("window renderer could not be made");
}

SdlWindow::~SdlWindow() {
    if (frame_) cairo_surface_destroy(frame_);
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

Size SdlWindow::size() const {
    Size s;
    if (SDL_GetRendererOutputSize(renderer_, &s.width, &s.height) != 0) SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

void SdlWindow::resize(Size size) {
    if (!fullScreen() && size.width > 0 && size.height > 0) SDL_SetWindowSize(window_, size.width, size.height);
}

Size SdlWindow::frameExtra() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return {};
    return {left + right, top + bottom};
}

bool SdlWindow::fullScreen() const {
    // The desktop flag includes the plain full-screen bit, so a non-zero test would also accept
    // exclusive full screen; all bits must match.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::setFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        traceSdl(on ? "full screen refused" : "windowed mode refused");
}

void SdlWindow::setCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

cairo_surface_t* SdlWindow::frame() {
    const Size now = size();
    // At an unchanged size the same surface comes back with its old pixels. After a size change
    // the earlier pointer is dead, so don't keep it between frames.
    if (frame_ && now == frameSize_) return frame_;
    if (frame_) cairo_surface_destroy(frame_);
    if (texture_) SDL_DestroyTexture(texture_);
    frameSize_ = now;
    // Sides are raised to 1 because SDL refuses an empty texture, while frameSize_ keeps the
    // reported size for the next comparison.
    frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, now.width), std::max(1, now.height));
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 std::max(1, now.width), std::max(1, now.height));
    if (!texture_) traceSdl("frame texture could not be made");
    else SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return frame_;
}

void SdlWindow::present() {
    if (!texture_ || !frame_) return;
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(frame_);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(frame_), cairo_image_surface_get_stride(frame_));
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace rt
