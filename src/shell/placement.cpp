// Logical coordinates and edge-anchored placement of interface clips, the stage scale mode and
// the desktop window modes.

#include "core/data.h"
#include "core/fps_demo.h"
#include "core/global_record.h"
#include "core/shell_state.h"
#include "core/snd_preset.h"
#include "runtime/app/services.h"
#include "runtime/app/window.h"
#include "runtime/art/art_library.h"
#include "runtime/host/host.h"
#include "runtime/scene/container.h"
#include "runtime/scene/stage.h"
#include "shell/main.h"

namespace nf {

void Main::SetMetrics(const geometry::Metrics& m) {
    screenW = m.screenW;
    screenH = m.screenH;
    screenDPI = m.screenDPI;
    screenratio = m.screenratio;
    screenDiag = m.screenDiag;
    ShellState::screenRange = m.screenRange;
    ShellState::screen = {GetWidthCoordinate(), GetHeightCoordinate(), GetWidthCappedUI()};
}

void Main::PositionAtCentre(rt::DisplayObject& obj) const {
    obj.setPosition(GetWidthCoordinate() * 0.5, GetHeightCoordinate() * 0.5);
}

std::shared_ptr<rt::DisplayObject> Main::UIAdd(rt::Container& layer, std::string_view symbol, int sidex,
                                               int sidey, double offsetx, double offsety,
                                               double alpha) const {
    std::shared_ptr<rt::DisplayObject> clip = rt::ArtLibrary::shared().create(symbol);
    UIPosition(layer, *clip, sidex, sidey, offsetx, offsety, 1);
    clip->setAlpha(alpha);
    layer.addChild(clip);
    return clip;
}

void Main::UIPosition(const rt::Container& layer, rt::DisplayObject& clip, int sidex, int sidey,
                      double offsetx, double offsety, double scale) const {
    const geometry::Placement p = geometry::UIPlacement(layer.scaleX(), screenratio, ShellState::screenRange, sidex,
                                                        sidey, offsetx, offsety, scale);
    clip.setPosition(p.x, p.y);
    clip.setScale(p.scale);
    // The frame counter is no tweening clip.
    if (&clip != static_cast<const rt::DisplayObject*>(fpsDemo.get())) clip.setField("sctarg", p.scale);
}

void Main::CornerPosition(const rt::Container& layer, rt::DisplayObject& clip, double offsetx,
                          double offsety, double scale) const {
    const rt::Point p = geometry::CornerPlacement(layer.scaleX(), screenratio, offsetx, offsety, scale);
    clip.setPosition(p.x, p.y);
}

bool Main::MarginCheck() const { return geometry::InMargin(mouse, screenratio, margin); }

void Main::RecentreResizeWindow() {
    screenratio = screenH > 0 ? static_cast<double>(screenW) / screenH : screenratio;
    // The stage shows the logical screen (1125 high, as wide as the screen's shape), so the layers
    // centred on it sit in the middle of the picture whatever the shape.
    services_->stage.setDesignSize(GetWidthCoordinate(), GetHeightCoordinate());
    rt::Window& window = services_->window;
    const rt::ScaleMode mode = geometry::StageScaleFor(screenratio);
    if (window.scaleMode() != mode) window.setScaleMode(mode);
    if (!kDesktopBuild) return;
    // A windowed desktop keeps a window of half the display's width at the screen's ratio. The
    // display, not the screen the layout measures: that is the window's own drawing area, and
    // halving it would shrink the window again at every change of the display.
    if (!window.fullScreen()) {
        const rt::DisplayInfo display = services_->host.display();
        const rt::Size full{display.width, display.height};
        if (!(full == lastFullScreenSize)) {
            const rt::Size extra = window.frameExtra();
            const int w = static_cast<int>(full.width * winsize);
            window.resize({w + extra.width, static_cast<int>(w / screenratio) + extra.height});
            lastFullScreenSize = full;
        }
    }
    prevDisplayState = window.fullScreen();
}

void Main::GoFullscreen() {
    services_->window.setFullScreen(true);
    GlobalRecord::set("fullscreen", true);
    SettingsRefreshSelectors();
}

void Main::GoWindowed() {
    services_->window.setFullScreen(false);
    GlobalRecord::set("fullscreen", false);
    SettingsRefreshSelectors();
}

void Main::ToggleWindowed() {
    SndPreset::click();
    if (!prevDisplayState) {
        GoFullscreen();
    } else {
        GoWindowed();
    }
}

}  // namespace nf
