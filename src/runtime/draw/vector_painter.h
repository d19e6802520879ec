#pragma once
// Paints vector content with cairo from its curves; hit tests use the finely flattened rings.

#include <cstdint>

#include <cairo.h>

#include "runtime/draw/draw_context.h"
#include "runtime/draw/vector.h"

namespace rt {

void paintVectorShape(const VectorShape& shape, const DrawContext& dc);
// Sets cairo's source to a straight 0xAARRGGBB colour.
void setSourceArgb(cairo_t* cr, uint32_t argb);

}  // namespace rt
