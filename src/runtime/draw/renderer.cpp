#include "runtime/draw/renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/draw/bitmap.h"
#include "runtime/draw/draw_context.h"
#include "runtime/draw/render_pass.h"
#include "runtime/scene/container.h"
#include "runtime/scene/trace.h"

namespace rt {

namespace {

void setMatrix(cairo_t* cr, const Matrix& m) {
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// A mask's coverage is where it draws, however transparent its colours: every alpha becomes opaque.
ColorTransform coverageOnly() {
    ColorTransform ct;
    ct.alphaMultiplier = 0;
    ct.alphaOffset = 255;
    return ct;
}

// A mask that holds the object it masks would have to draw itself inside itself; such an object is
// drawn unmasked.
bool isAncestor(const DisplayObject& candidate, const DisplayObject& o) {
    for (const DisplayObject* p = o.parent(); p; p = p->parent())
        if (p == &candidate) return true;
    return false;
}

// Where `o` draws on the device: its bounds without those of hidden descendants, which bounds
// count (a clip parked far away and hidden would otherwise stretch them across the scene).
Rect shownBounds(const DisplayObject& o, const Matrix& toDevice) {
    Rect r = toDevice.applyToRect(o.contentBounds());
    if (const auto* container = dynamic_cast<const Container*>(&o))
        for (const auto& child : container->children())
            if (child->visible() && !child->isMask()) r = r.united(shownBounds(*child, child->matrix().then(toDevice)));
    return r;
}

}  // namespace

void RenderPass::drawChild(const DisplayObject& o, const Matrix& parentToDevice,
                           const ColorTransform& parentColor) const {
    if (!o.visible() || o.isMask()) return;
    const ColorTransform color = parentColor.composedOver(o.colorTransform());
    if (color.alphaMultiplier <= 0 && color.alphaOffset <= 0) return;  // nothing of it can show
    drawPlaced(o, o.matrix().then(parentToDevice), color);
}

void RenderPass::drawPlaced(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color) const {
    // A squashed object covers nothing, and its matrix would put cairo in an error state that
    // loses the rest of the picture.
    if (toDevice.determinant() == 0 || !std::isfinite(toDevice.determinant())) return;
    if (const auto mask = o.mask(); mask && !isAncestor(*mask, o)) {
        drawMasked(o, *mask, toDevice, color);
    } else {
        drawBody(o, toDevice, color);
    }
}

void RenderPass::drawBody(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color) const {
    if (useCaches && !insideCache && o.cacheAsBitmap() && drawFromCache(*this, o, toDevice, color)) return;
    drawDirect(o, toDevice, color);
}

void RenderPass::drawDirect(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color) const {
    drawContentOnly(o, toDevice, color);
    if (const auto* container = dynamic_cast<const Container*>(&o))
        for (const auto& child : container->children()) drawChild(*child, toDevice, color);
}

void RenderPass::layBackdrop() const {
    if (!backdrop || !backdrop->pending) return;
    backdrop->pending = false;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, backdrop->red, backdrop->green, backdrop->blue);
    cairo_paint(cr);
    cairo_restore(cr);
}

void RenderPass::drawContentOnly(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color) const {
    // A container with no content of its own (the stage, a camera) draws nothing here.
    if (backdrop && backdrop->pending) {
        const Rect own = o.contentBounds();
        if (own.x != 0 || own.y != 0 || own.width != 0 || own.height != 0) layBackdrop();
    }
    setMatrix(cr, toDevice);
    DrawContext dc;
    dc.cr = cr;
    dc.color = color;
    dc.toDevice = toDevice;
    dc.smoothing = smoothing;
    dc.strokeScale = strokeScale;
    dc.clip = clip;
    // Copies of small library art are painted from their pictures, also into a cache (a new hole
    // draws hundreds of them into its floors at once); a sample reads a pixel or two, from curves.
    dc.sprites = readOnly ? nullptr : sprites;
    dc.shown = shown;
    o.drawContent(dc);
}

void RenderPass::drawMasked(const DisplayObject& o, const DisplayObject& mask, const Matrix& toDevice,
                            const ColorTransform& color) const {
    layBackdrop();
    const Matrix maskToDevice = mask.concatenatedMatrix().then(globalToDevice);
    const Rect maskArea = maskToDevice.applyToRect(mask.bounds(nullptr));
    RenderPass inner = *this;
    // Both the content and its mask are drawn only where the content can show through the mask.
    inner.clip = intersectionOf(intersectionOf(clip, maskArea), grown(shownBounds(o, toDevice), 2));
    if (inner.clip.isEmpty()) return;  // nothing shows through a mask that covers nothing here
    // Both groups only need the pixels the mask can cover.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, std::floor(inner.clip.x), std::floor(inner.clip.y),
                    std::ceil(inner.clip.right()) - std::floor(inner.clip.x),
                    std::ceil(inner.clip.bottom()) - std::floor(inner.clip.y));
    cairo_clip(cr);
    cairo_push_group(cr);
    inner.drawBody(o, toDevice, color);
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_push_group(cr);
    inner.drawBody(mask, maskToDevice, coverageOnly());
    cairo_pattern_t* coverage = cairo_pop_group(cr);
    cairo_identity_matrix(cr);
    cairo_set_source(cr, content);
    cairo_mask(cr, coverage);
    cairo_pattern_destroy(coverage);
    cairo_pattern_destroy(content);
    cairo_restore(cr);
}

void Renderer::render(const DisplayObject& root, cairo_t* cr, const Matrix& rootToDevice,
                      const RenderOptions& options) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    Backdrop backdrop;
    if (options.backdrop) {
        backdrop.pending = true;
        backdrop.red = ((*options.backdrop >> 16) & 0xFF) / 255.0;
        backdrop.green = ((*options.backdrop >> 8) & 0xFF) / 255.0;
        backdrop.blue = (*options.backdrop & 0xFF) / 255.0;
    } else if (options.clear) {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    RenderPass pass;
    pass.cr = cr;
    pass.globalToDevice = root.concatenatedMatrix().inverted().then(rootToDevice);
    pass.useCaches = options.useCaches;
    pass.smoothing = options.smoothing;
    pass.strokeScale = std::sqrt(std::abs(rootToDevice.determinant()));
    pass.clip = {x1, y1, x2 - x1, y2 - y1};
    pass.sprites = &sprites_;
    if (!options.readCaches) {
        lastRoot_ = &root;
        lastTarget_ = cairo_get_target(cr);
        lastRevision_ = root.revision();
        lastMatrix_ = rootToDevice;
        shown_.clear();
        pass.shown = &shown_;
    }
    pass.readOnly = options.readCaches;
    if (pass.readOnly) pass.useCaches = true;
    if (!pass.readOnly) pass.backdrop = &backdrop;
    if (!(pass.readOnly && root.cacheAsBitmap() && drawFromCache(pass, root, rootToDevice, ColorTransform{})))
        pass.drawDirect(root, rootToDevice, ColorTransform{});
    pass.layBackdrop();  // nothing was drawn
    cairo_restore(cr);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        trace(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr)));
}

void Renderer::render(const DisplayObject& root, cairo_surface_t* target, const Matrix& rootToDevice, bool clear) {
    cairo_t* cr = cairo_create(target);
    RenderOptions options;
    options.clear = clear;
    render(root, cr, rootToDevice, options);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

bool Renderer::showsAlready(const DisplayObject& root, const cairo_surface_t* target, const Matrix& rootToDevice) const {
    if (&root != lastRoot_ || target != lastTarget_ || root.revision() != lastRevision_ || !(rootToDevice == lastMatrix_))
        return false;
    return std::all_of(shown_.begin(), shown_.end(), [](const ImageSeen& seen) {
        const auto image = seen.image.lock();
        return image && image->version() == seen.version;
    });
}

bool writePng(cairo_surface_t* surface, const char* path) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, path);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    trace(std::string("PNG could not be written: ") + path + " (" + cairo_status_to_string(status) + ")");
    return false;
}

}  // namespace rt
