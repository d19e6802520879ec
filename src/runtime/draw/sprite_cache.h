#pragma once
// Pictures of small library art, made once per look and shared by every instance that shows it.
// Particles and machinery are hundreds of copies of a few symbols, each moving, turning, shrinking
// and fading every frame; painting a small picture through its matrix costs a fraction of filling
// and stroking the curves again.
//
// A picture is made at a scale step at or above the shown scale (steps of a quarter octave), so it
// is only ever shrunk a little when painted, in the art's own colours, and trimmed to what it
// shows. Where the target's pixels can be written directly (an image, clipped to a rectangle at
// most) it is painted straight into them with the tint and fade applied on the way, so one picture
// serves every look. Elsewhere cairo paints it, taking only the fade: there a tint is baked into a
// picture of its own, rounded to a few steps of a channel so that smoothly varying tints share
// pictures. A symbol is pictured only once it is asked for a second time, so art shown once is
// drawn from its curves and costs no picture. The oldest pictures are let go when too many, or
// too many pixels, are held.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/draw/draw_context.h"
#include "runtime/draw/vector.h"

namespace rt {

class SpriteCache {
public:
    SpriteCache() = default;
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Paints `art` (whose bounds are `artBounds`) as `dc` shows it, from its picture. False when it
    // is better drawn from its curves: large on screen, with strokes that keep their screen width,
    // or not asked for often enough yet.
    bool paint(const std::shared_ptr<const VectorShape>& art, const Rect& artBounds, const DrawContext& dc);
    // Whether art of these bounds shown through `toDevice` is small enough on screen to be painted
    // from a picture at all; larger art is always drawn from its curves.
    static bool mayPicture(const Rect& artBounds, const Matrix& toDevice);
    size_t pictures() const { return entries_.size(); }
    size_t heldPixels() const { return held_; }

private:
    struct Key {
        const VectorShape* art = nullptr;
        int step = 0;  // the picture's scale is 2^(step / 4)
        ColorTransform color;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::weak_ptr<const VectorShape> art;  // tells a freed symbol from a new one at its address
        cairo_surface_t* surface = nullptr;
        double x0 = 0, y0 = 0;  // the picture's top left, in pixels of its scale
        uint64_t lastUse = 0;
    };

    Entry& entryFor(const Key& key, const std::shared_ptr<const VectorShape>& art);
    // The look's picture, made now if needed; null while the art is better drawn from its curves.
    Entry* pictured(const Key& key, const std::shared_ptr<const VectorShape>& art, const Rect& artBounds, double scale,
                    bool smoothing);
    void drawPicture(Entry& e, const VectorShape& art, const Rect& artBounds, double scale,
                     const ColorTransform& color, bool smoothing);
    void drop(Entry& e);  // frees its picture
    void keep(Entry& e);  // counts its new picture
    void forgetOldest();

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<const VectorShape*, int> asked_;  // looks asked for, by symbol
    uint64_t uses_ = 0;
    size_t held_ = 0;  // pixels of all pictures held
};

}  // namespace rt
