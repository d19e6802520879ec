#include "runtime/text/font_setup.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <string>

#include "runtime/scene/trace.h"

namespace rt {
namespace {

void loadFontConfig() {
    // The system's configuration first, then ours on top of it, and only then the font scan, so
    // the fonts we ship (named by the <dir> in our file) are scanned with the system's.
    FcConfig* config = FcInitLoadConfig();
    if (config == nullptr) {
        trace("fonts: fontconfig could not load the system configuration");
        return;
    }
    const std::string path = std::string(NF_ASSET_DIR) + "/fonts/fonts.conf";
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue)) {
        trace("fonts: could not load " + path + "; the system picks fonts for the art's names");
    }
    if (!FcConfigBuildFonts(config)) trace("fonts: fontconfig could not scan the fonts");
    // The font map made below reads the current configuration when it first looks a font up.
    if (!FcConfigSetCurrent(config)) trace("fonts: could not make our font configuration current");
    FcConfigDestroy(config);  // the current configuration holds its own reference
}

PangoContext* makeContext() {
    loadFontConfig();
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (map == nullptr) map = pango_cairo_font_map_new();
    // Anything else that lays text out with pango_cairo sees the same fonts.
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map));
    PangoContext* context = pango_font_map_create_context(map);
    g_object_unref(map);  // the context and the default slot keep it

    // With absolute font sizes the resolution only matters to point sizes, which we never use.
    pango_cairo_context_set_resolution(context, 96);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps the font patterns pango matched for the program's life, in ways the leak
// checker cannot follow; they are caches, not leaks. The checker asks for this list by name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

PangoContext* textContext() {
    static PangoContext* const context = makeContext();
    return context;
}

}  // namespace rt
