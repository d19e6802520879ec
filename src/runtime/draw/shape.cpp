/*
 * Draws, measures and hit-tests optional shared art with a code-drawn layer above it, and marks
 * the tiles their opaque fills cover.
 */
#include "runtime/draw/shape.h"

#include "runtime/draw/draw_context.h"
#include "runtime/draw/sprite_cache.h"
#include "runtime/draw/vector_painter.h"

namespace rt {

// The bounds are read from the member, as the parameter is already moved from, so art_ must stay
// declared before artBounds_.
Shape::Shape(std::shared_ptr<const VectorShape> art)
    : art_(std::move(art)), artBounds_(art_ ? art_->bounds() : Rect{}) {}

Graphics& Shape::graphics() { return graphics_; }

Rect Shape::contentBounds() const {
    const Rect drawn = graphics_.content().bounds();
    return art_ ? artBounds_.united(drawn) : drawn;
}

bool Shape::hitContent(Point local, bool exact) const {
    if (exact) return (art_ && art_->containsPoint(local)) || graphics_.content().containsPoint(local);
    // The box test below includes its edges, so even a zero-size box would be hit at its corner.
    if (!art_ && graphics_.empty()) return false;
    const Rect box = contentBounds();
    return local.x >= box.x && local.x <= box.right() && local.y >= box.y && local.y <= box.bottom();
}

void Shape::drawContent(DrawContext& dc) const {
    // False means no picture was painted and the curves are still to be drawn; art that cannot
    // show gives true.
    if (art_ && !(dc.sprites && dc.sprites->paint(art_, artBounds_, dc))) paintVectorShape(*art_, dc);
    if (!graphics_.empty()) paintVectorShape(graphics_.content(), dc);
}

namespace {

void markOpaqueFills(const VectorShape& shape, const Matrix& toDevice, const ColorTransform& color, TileCover& cover) {
    for (const ShapePath& path : shape.paths)
        if (path.fill.kind == Fill::Kind::Solid && (color.apply(path.fill.argb) >> 24) == 255)
            markCoveredTiles(path.flat, path.rule, toDevice, cover);
}

}  // namespace

void Shape::markCoveredTiles(const Matrix& toDevice, const ColorTransform& color, const SpriteCache* sprites,
                             TileCover& cover) const {
    // Decided by size and scale alone, so art that paint then leaves to its curves is skipped too.
    if (art_ && !(sprites && SpriteCache::mayPicture(artBounds_, toDevice))) markOpaqueFills(*art_, toDevice, color, cover);
    if (!graphics_.empty()) markOpaqueFills(graphics_.content(), toDevice, color, cover);
}

}  // namespace rt
