#pragma once
// Paints vector content with cairo from its flattened rings, the same polygons hit tests use.

#include <cstdint>

#include <cairo.h>

#include "runtime/draw/draw_context.h"
#include "runtime/draw/vector.h"

namespace rt {

void paintVectorShape(const VectorShape& shape, const DrawContext& dc);
// Sets cairo's source to a straight 0xAARRGGBB colour.
void setSourceArgb(cairo_t* cr, uint32_t argb);

}  // namespace rt
