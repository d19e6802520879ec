#pragma once
// Compares a rendered image with a stored reference, allowing for small antialiasing differences
// between cairo builds. Set NF_WRITE_REFERENCES=1 to store the current image as the new reference.

#include <cstdlib>
#include <memory>
#include <string>

#include "draw_fixtures.h"

namespace rt::drawtest {

struct ImageDiff {
    bool sizesMatch = false;
    int differing = 0;  // pixels with any channel off by more than the tolerance
    int worst = 0;      // largest channel difference seen
};

// Channels are compared as they show (premultiplied): the colour of a nearly transparent pixel
// carries little precision and matters as little.
inline int shownChannel(uint32_t argb, int shift) {
    const int a = static_cast<int>(argb >> 24);
    const int v = static_cast<int>((argb >> shift) & 0xFF);
    return shift == 24 ? a : (v * a + 127) / 255;
}

inline ImageDiff compareImages(const BitmapData& a, const BitmapData& b, int tolerance) {
    ImageDiff d;
    d.sizesMatch = a.width() == b.width() && a.height() == b.height();
    if (!d.sizesMatch) return d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            int worstHere = 0;
            for (int shift = 0; shift < 32; shift += 8)
                worstHere = std::max(worstHere, std::abs(shownChannel(p, shift) - shownChannel(q, shift)));
            d.worst = std::max(d.worst, worstHere);
            if (worstHere > tolerance) ++d.differing;
        }
    }
    return d;
}

// True when the reference was (re)written instead of compared.
inline bool writingReferences() {
    const char* v = std::getenv("NF_WRITE_REFERENCES");
    return v && std::string(v) == "1";
}

}  // namespace rt::drawtest
