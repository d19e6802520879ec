/*
 * Builds a display object from a symbol definition by its kind, falling back to a plain Clip when
 * the definition is null or its branch yields no object, so the result is never null.
 */
#include "runtime/art/symbol_instance.h"

#include "runtime/art/art_library.h"
#include "runtime/draw/bitmap.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"
#include "runtime/text/text_field.h"

namespace rt {

std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const SymbolDef>& def) {
    if (!def) return std::make_shared<Clip>();
    std::shared_ptr<DisplayObject> made;
    switch (def->kind) {
        case SymbolKind::Clip:
            return std::make_shared<Clip>(def);  // names itself after its symbol
        case SymbolKind::Shape:
            // The shape shares the definition's paths; it keeps the definition alive.
            made = std::make_shared<Shape>(std::shared_ptr<const VectorShape>(def, &def->shape));
            break;
        case SymbolKind::Bitmap:
            made = std::make_shared<Bitmap>(ArtLibrary::shared().image(def->bitmapFile));
            break;
        case SymbolKind::Text:
            made = TextField::fromTemplate(def->text);
            break;
    }
    if (!made) return std::make_shared<Clip>();
    // A Clip made from its definition has returned already, so this names shapes, bitmaps and
    // texts; the fallback Clips skip it.
    made->setClassName(def->name);
    return made;
}

}  // namespace rt
