// Reading a layer cache for a sample of the colour under a point, which the game asks for in its
// update, after the machinery has moved and before the next picture is drawn. The pixels answer
// as long as nothing in them changed since; the moving pieces, drawn on their own, only matter
// where their regions are, or where they are now when they are drawn over the whole layer. A
// sample of one pixel away from all of them is read straight from the pixels, without a cairo
// context.

#include "runtime/draw/layer_cache_parts.h"

namespace rt {

namespace {

// Whether the pixels show the object as it is now, but for its moving pieces, tinted by `color`.
bool readable(const DisplayObject& o, const Cache* cache, const ColorTransform& color, const Rect& sampled) {
    if (!cache || cache->redraws == 0 || !cache->surface || !(cache->drawnLook.color == color) ||
        cache->drawnStill != cache->stillVersion || cache->drawnRegions != cache->regionVersion ||
        cache->watchedAt != cache->renders)
        return false;
    return o.revision() == cache->revisionSeen || onlyMovingChanged(o, *cache, sampled);
}

// Whether a moving piece is painted near the device pixels `clip`: its region is in view there,
// or it is drawn over the whole layer and reaches them where it is now (as paintAll tells).
bool movingNear(const Cache& cache, const Matrix& toDevice, const Rect& clip) {
    for (const Cache::Watched& w : cache.watched) {
        if (w.inRegion) {
            if (regionInView(w.region, toDevice, clip)) return true;
        } else if (w.onTop) {
            if (reaches(*w.object, w.contentOnly, w.object->matrix().then(w.parentToLayer).then(toDevice), clip))
                return true;
        } else {
            return true;  // not known where it is drawn: drawn to be sure
        }
    }
    return false;
}

}  // namespace

bool readFromCache(const RenderPass& pass, const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color) {
    // Alpha is applied while painting, as it is when the pixels are shown.
    ColorTransform baked = color;
    const double alpha = paintAlpha(baked);
    Cache* cache = o.renderCache();
    if (!readable(o, cache, baked, toDevice.inverted().applyToRect(pass.clip))) return false;
    if (o.revision() == cache->revisionSeen) {
        paintAll(pass, *cache, toDevice, color, alpha);
        return true;
    }
    if (!movingNear(*cache, toDevice, pass.clip)) {
        // Where they are now, no moving piece is drawn here: the pixels as they are.
        paint(pass, *cache, toDevice, color, alpha);
        return true;
    }
    // The same pixels, with the moving pieces drawn where they are now.
    std::vector<Moved> moved = movedNow(*cache);
    const auto swapIn = [&] {
        for (Moved& m : moved) {
            std::swap(cache->pieces[m.index].toLayer, m.toLayer);
            std::swap(cache->pieces[m.index].color, m.color);
        }
    };
    swapIn();
    paintAll(pass, *cache, toDevice, color, alpha);
    swapIn();  // and back
    return true;
}

bool colourFromCache(const DisplayObject& o, const Matrix& toDevice, int x, int y, uint32_t& premultiplied) {
    const Rect clip{static_cast<double>(x), static_cast<double>(y), 1, 1};
    const Cache* cache = o.renderCache();
    if (!readable(o, cache, ColorTransform{}, toDevice.inverted().applyToRect(clip)) ||
        movingNear(*cache, toDevice, clip))
        return false;
    premultiplied = cachedPixel(*cache, toDevice, x, y);
    return true;
}

}  // namespace rt
