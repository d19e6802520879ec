/*
 * Both functions get their matrix from stageToFrame, so the check for an unchanged picture and the
 * drawing agree on placement. The target size comes from the frame surface, not from the window.
 */
#include "runtime/app/stage_render.h"

#include "runtime/draw/renderer.h"
#include "runtime/scene/stage.h"

namespace rt {

namespace {

Matrix stageToFrame(const Stage& stage, const Window& window, cairo_surface_t* frame) {
    return stageToWindow(window.scaleMode(), window.align(), stage.designWidth(), stage.designHeight(),
                         cairo_image_surface_get_width(frame), cairo_image_surface_get_height(frame));
}

}  // namespace

void renderStage(Renderer& renderer, const Stage& stage, const Window& window, cairo_surface_t* frame) {
    // The context lives for this one drawing; the flush after it makes the pixels ready for direct
    // reading.
    cairo_t* const cr = cairo_create(frame);
    RenderOptions options;
    options.backdrop = 0x000000;  // the border; not painted where an opaque sky covers the frame
    renderer.render(stage, cr, stageToFrame(stage, window, frame), options);
    cairo_destroy(cr);
    cairo_surface_flush(frame);
}

bool renderStageIfChanged(Renderer& renderer, const Stage& stage, const Window& window, cairo_surface_t* frame) {
    // Needs the same frame with its earlier pixels intact, as no drawing follows a match.
    if (renderer.showsAlready(stage, frame, stageToFrame(stage, window, frame))) return false;
    renderStage(renderer, stage, window, frame);
    return true;
}

}  // namespace rt
