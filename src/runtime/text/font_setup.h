#pragma once
// The one pango context every text layout is made in. The first call loads our fontconfig file
// (assets/fonts/fonts.conf, which maps the art's font names to installed fonts) into a fresh
// fontconfig configuration and makes it current, before any font is looked up.
//
// Metrics are kept independent of where text is drawn: glyph positions are not rounded and font
// metrics are not hinted, so a field lays out the same headless, in a window and in a cache
// drawn at five times its size.

#include <pango/pango.h>

namespace rt {

PangoContext* textContext();

}  // namespace rt
