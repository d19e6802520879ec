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
    // Grows whenever the pixels change, so copies made from them know when they are out of date.
    uint64_t version() const { return version_; }

private:
    struct Adopt {};
    BitmapData(Adopt, cairo_surface_t* surface);  // takes ownership of an ARGB32 surface
    uint32_t* row(int y) const;

    cairo_surface_t* surface_ = nullptr;
    uint64_t version_ = 0;
};

// Writes every pixel of `from` as `color` turns it into `to`, an ARGB32 surface of the same size.
void transformPixels(cairo_surface_t* from, cairo_surface_t* to, const ColorTransform& color);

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
    // The pixels as the colour transform in force turns them, kept while neither changes.
    cairo_surface_t* tinted(const ColorTransform& color) const;

    std::shared_ptr<BitmapData> data_;
    bool smoothing_ = true;
    struct Tint {
        ~Tint();
        cairo_surface_t* surface = nullptr;
        ColorTransform color;
        const BitmapData* source = nullptr;
        uint64_t version = 0;
    };
    mutable Tint tint_;
};

}  // namespace rt
