#pragma once
// The bitmap the renderer keeps for an object with cacheAsBitmap, and what it was drawn for.
// Complete here so that DisplayObject can own and destroy it; only the renderer reads or writes it.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/scene/color_transform.h"
#include "runtime/scene/display_object.h"
#include "runtime/scene/geom.h"

namespace rt {

struct DisplayObject::RenderCache {
    RenderCache() = default;
    ~RenderCache() {
        if (surface) cairo_surface_destroy(surface);
    }
    RenderCache(const RenderCache&) = delete;
    RenderCache& operator=(const RenderCache&) = delete;

    // One drawn piece of the cached subtree: a leaf, a masked group, or the content of a container
    // that also has children. The subtree is walked down to these pieces so that the ones that move
    // can be drawn on their own while the rest stays in the pixels.
    struct Piece {
        const DisplayObject* object = nullptr;
        bool contentOnly = false;  // the container's own content, without its children
        Matrix toLayer;            // the piece's space onto the cached object's space
        ColorTransform color;      // composed from the cached object (exclusive) down to the piece
        Matrix parentToLayer;      // the same for the piece's parent, and its colour
        ColorTransform parentColor;
        uint64_t revision = 0;
        uint64_t placements = 0;   // the object's placement count then
        Rect box;                  // bounds in the cached object's space
        uint64_t lastChange = 0;   // the render at which it last changed
        bool moving = false;       // changed on renders running: drawn on its own above the pixels
        uint64_t settled = 0;      // the render at which it last went back into the pixels (0: never)
        Rect sweep;                // the room kept for it while moving, in the cached object's space
        // Where it has been while moving, over the renders since `travelSince` and over as many
        // before those: the room kept for it follows this rather than all it ever went over.
        Rect travel, travelBefore;
        uint64_t travelSince = 0;
    };

    // How the pixels were drawn: the linear part of the object-to-pixels matrix and the colour
    // baked in (alpha is applied while painting unless an alpha offset follows it).
    struct Look {
        double a = 0, b = 0, c = 0, d = 0;
        ColorTransform color;
        bool operator==(const Look&) const = default;
    };

    // Owns one cairo image surface.
    struct Pixels {
        cairo_surface_t* surface = nullptr;
        bool opaque = false;  // covers its region with opaque pixels: nothing below it shows through
        int x = 0, y = 0;     // its top left in the cache pixels (a region's picture)
        Pixels() = default;
        Pixels(Pixels&& o) noexcept : surface(o.surface), opaque(o.opaque), x(o.x), y(o.y) { o.surface = nullptr; }
        Pixels& operator=(Pixels&& o) noexcept {
            std::swap(surface, o.surface);
            std::swap(opaque, o.opaque);
            std::swap(x, o.x);
            std::swap(y, o.y);
            return *this;
        }
        ~Pixels() {
            if (surface) cairo_surface_destroy(surface);
        }
    };

    // Where moving pieces go: a rectangle of the pixels that is drawn from its own smaller
    // pictures instead, the still pieces below the first moving piece, between each two and above
    // the last, with the moving pieces drawn between them as they are now. A picture that holds
    // nothing is dropped, and one that is opaque hides everything below it; where nothing is left
    // above the moving pieces that still show, the main picture is painted there as well and they
    // are drawn over it.
    struct Region {
        Rect area;                  // in the object's space
        std::vector<size_t> moving; // indices into pieces, in drawing order
        // moving.size() + 1 pictures, each only as large as what it holds within the area; a null
        // surface holds nothing.
        std::vector<Pixels> groups;
        bool drawn = false;         // the groups show the still pieces as they are
    };

    // A picture for a new scale drawn a band of rows per render while the pixels above are still
    // shown, so that a large layer's redraw for a zoom is spread over a few frames.
    struct Next {
        Pixels pixels;
        Look look;
        Matrix toPixels;
        Rect area;
        bool whole = true;
        int rowsDone = 0;
        int bandRows = 1;
        uint64_t still = 0;  // the still version it shows
    };

    cairo_surface_t* surface = nullptr;
    std::optional<Next> next;
    std::vector<Region> regions;
    std::vector<Piece> pieces;     // in drawing order, as of the last render
    std::vector<size_t> moving;    // the indices of the moving pieces among them
    // Those of them drawn over the whole layer, in drawing order, as nothing drawn after them
    // reaches where they move about: they need no region.
    std::vector<size_t> onTop;
    // What a sample of the colour under a point checks each moving piece against, side by side:
    // the pieces themselves are large and far apart, and a sample comes right after a frame has
    // pushed them out of the processor's caches.
    struct Watched {
        const DisplayObject* object = nullptr;
        std::weak_ptr<const DisplayObject> alive;  // the tree may have let go of it since
        uint64_t changes = 0;  // its revision and placement count then, added up
        uint32_t index = 0;    // into pieces
        bool contentOnly = false;
        bool onTop = false;     // drawn over the whole layer
        bool inRegion = false;  // drawn in a region, of this area
        Matrix parentToLayer;
        Rect sweep;
        Rect region;
    };
    std::vector<Watched> watched;  // one for each moving piece, as of the render below
    uint64_t watchedAt = 0;        // the render they were noted at, once its regions were placed
    uint64_t renders = 0;          // renders that used this cache
    uint64_t stillVersion = 0;     // grows whenever a still piece, or which pieces are still, changes
    uint64_t regionVersion = 0;    // grows whenever the regions change
    uint64_t drawnStill = 0;       // the versions the pixels show
    uint64_t drawnRegions = 0;
    uint64_t revisionSeen = 0;     // the object's revision when the pieces were last gathered
    // Where, in the object's space, the still pieces changed since the pixels were drawn (or
    // everywhere): such parts are drawn again on their own when they are small.
    std::vector<Rect> dirty;
    bool dirtyAll = false;
    Look drawnLook;
    Look lastLook;                 // the look asked for at the previous render
    bool lookChangedLastTime = false;
    Matrix toPixels;               // the object's space onto the cache pixels
    Rect area;                     // the part of the object the pixels hold, in its own space
    bool whole = true;             // the pixels hold all of the object
    // Whole cache pixels inside which every pixel is opaque (empty when not worked out or none).
    int opaqueX0 = 0, opaqueY0 = 0, opaqueX1 = 0, opaqueY1 = 0;
    // Bands of rows of the pixels, each with the columns that hold anything in it: only those are
    // painted, as a layer's pixels are often transparent over much of their area.
    struct Span {
        int y0 = 0, y1 = 0, x0 = 0, x1 = 0;
    };
    std::vector<Span> shown;
    bool shownAll = true;  // painted whole: not worked out, or too little left out to be worth it
    uint64_t redraws = 0;          // how many times the pixels were drawn whole
    uint64_t repairs = 0;          // how many times parts of them were drawn again
    uint64_t regionDraws = 0;      // how many regions' pictures were drawn, with the pixels or alone
};

}  // namespace rt
