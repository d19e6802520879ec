#pragma once
// The desktop window: resizable, full-screen at the desktop's resolution or windowed, with the
// frame presented through a streaming texture that the cairo frame is copied into as it stands
// (SDL's ARGB8888 has cairo's ARGB32 layout).

#include <SDL.h>
#include <cairo.h>

#include "runtime/app/window.h"

namespace rt {

class SdlWindow final : public Window {
public:
    // Opens the window with a drawing area of `size`; check ok() before use (failures traced).
    SdlWindow(const char* title, Size size);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* handle() const { return window_; }
    bool minimised() const;

    Size size() const override;
    void resize(Size size) override;
    Size frameExtra() const override;
    bool fullScreen() const override;
    void setFullScreen(bool on) override;
    void setCursorVisible(bool visible) override;

    // The frame to draw into, at the drawing area's current size (remade when it changes).
    cairo_surface_t* frame();
    // Copies the frame into the texture and shows it.
    void present();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* frame_ = nullptr;
    Size frameSize_;
};

// A window size for a display: the design aspect, as large as fits in 80% of the usable area.
Size fittingWindowSize(Size usable, double designWidth, double designHeight);

}  // namespace rt
