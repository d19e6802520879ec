#pragma once
// A leaf that draws vector content: fixed art from the library, plus a drawing layer for code.

#include <memory>

#include "runtime/draw/graphics.h"
#include "runtime/draw/vector.h"
#include "runtime/scene/display_object.h"

namespace rt {

class SpriteCache;

class Shape : public DisplayObject {
public:
    Shape() = default;
    // Library art: shared, never changed after loading.
    explicit Shape(std::shared_ptr<const VectorShape> art);

    // The drawing layer for code, drawn above the library art.
    Graphics& graphics();

    Rect contentBounds() const override;
    bool hitContent(Point local, bool exact) const override;
    void drawContent(DrawContext& dc) const override;
    // Marks the tiles of the device that this shape's solid fills, opaque in `color`, cover
    // entirely as drawContent draws them through `toDevice`. Art that `sprites` may paint from a
    // picture is left out: the picture's filter, not the fill, decides its edge pixels.
    void markCoveredTiles(const Matrix& toDevice, const ColorTransform& color, const SpriteCache* sprites,
                          TileCover& cover) const;

private:
    std::shared_ptr<const VectorShape> art_;
    Rect artBounds_;  // the art never changes, so its bounds are worked out once
    Graphics graphics_{*this};
};

}  // namespace rt
