#pragma once
// A leaf that draws vector content: fixed art from the library, plus a drawing layer for code.

#include <memory>

#include "runtime/draw/graphics.h"
#include "runtime/draw/vector.h"
#include "runtime/scene/display_object.h"

namespace rt {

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

private:
    std::shared_ptr<const VectorShape> art_;
    Rect artBounds_;  // the art never changes, so its bounds are worked out once
    Graphics graphics_{*this};
};

}  // namespace rt
