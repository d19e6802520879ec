#pragma once
// Pixel images (BitmapData, a cairo ARGB32 surface) and the leaf that shows one (Bitmap).

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/scene/display_object.h"

namespace rt {

class BitmapData {
public:
    // A w x h image filled with `argb` (straight alpha, 0xAARRGGBB).
    BitmapData(int w, int h, uint32_t argb = 0);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // Null (and traced) when the file is missing or not a PNG.
    static std::shared_ptr<BitmapData> loadPng(const std::string& path);

    int width() const;
    int height() const;
    uint32_t getPixel32(int x, int y) const;  // straight 0xAARRGGBB; 0 outside
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rect& r, uint32_t argb);
    // Copies a rectangle of `source` to (destX, destY), replacing the pixels there.
    void copyPixels(const BitmapData& source, const Rect& sourceRect, Point dest);
    // Draws a subtree into this image: `m` maps the source's own space onto these pixels.
    void draw(const DisplayObject& source, const Matrix& m, bool smoothing = true);
    cairo_surface_t* surface() const { return surface_; }
    // Call after changing the pixels through surface() directly.
    void markDirty();

private:
    cairo_surface_t* surface_ = nullptr;
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = true);
    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s);

    Rect contentBounds() const override;
    bool hitContent(Point local, bool exact) const override;  // exact: non-transparent pixel
    void drawContent(DrawContext& dc) const override;

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_ = true;
};

}  // namespace rt
