// artview SYMBOL FRAME OUT.png [ART_FOLDER]
// Renders one library symbol, at a frame number or label, into a PNG just large enough to hold it.
// The art folder defaults to the game's own (assets/art and the art the build compiles).

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/art/art_library.h"
#include "runtime/draw/bitmap.h"
#include "runtime/draw/renderer.h"
#include "runtime/scene/clip.h"

namespace {

constexpr int kMargin = 2;      // pixels of clear space around the art
constexpr int kMaxSide = 8192;  // larger art is refused rather than allocated

int fail(const std::string& message) {
    std::fprintf(stderr, "artview: %s\n", message.c_str());
    return 1;
}

// Moves a clip to `frame` (a number from 1, or a label); an error message when it can't.
std::string showFrame(rt::DisplayObject& art, std::string_view frame) {
    int number = 0;
    const auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), number);
    const bool isNumber = ec == std::errc() && end == frame.data() + frame.size();
    auto* clip = dynamic_cast<rt::Clip*>(&art);
    if (!clip) return isNumber && number == 1 ? "" : "only clips have frames other than 1";
    if (isNumber) {
        if (number < 1 || number > clip->totalFrames())
            return "frame " + std::string(frame) + " is outside 1.." + std::to_string(clip->totalFrames());
        clip->gotoAndStop(number);
        return "";
    }
    if (clip->frameOfLabel(frame) == 0) return "no frame labelled \"" + std::string(frame) + "\"";
    clip->gotoAndStop(frame);
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) return fail("usage: artview SYMBOL FRAME OUT.png [ART_FOLDER]");
    const std::string symbol = argv[1];
    const std::vector<std::string> folders = argc == 5 ? std::vector<std::string>{argv[4]} : rt::ArtLibrary::gameFolders();
    const std::string folder = folders.front();

    rt::ArtLibrary& library = rt::ArtLibrary::shared();
    library.loadFolders(folders);  // faults are traced; the symbols that loaded can still be shown
    if (!library.has(symbol)) return fail("no symbol \"" + symbol + "\" in " + folder);
    const std::shared_ptr<rt::DisplayObject> art = library.create(symbol);
    if (const std::string error = showFrame(*art, argv[2]); !error.empty()) return fail(symbol + ": " + error);

    const rt::Rect box = art->bounds(nullptr);
    if (box.isEmpty()) return fail(symbol + " draws nothing at frame " + argv[2]);
    const double left = std::floor(box.x), top = std::floor(box.y);
    // Measured as doubles: art far too large (or broken into infinities) must not overflow an int.
    const double wide = std::ceil(box.right()) - left + 2 * kMargin;
    const double high = std::ceil(box.bottom()) - top + 2 * kMargin;
    if (!(wide <= kMaxSide && high <= kMaxSide))
        return fail(symbol + " is " + std::to_string(wide) + " x " + std::to_string(high) + " pixels, too large to show");
    const int w = static_cast<int>(wide), h = static_cast<int>(high);

    rt::BitmapData image(w, h);
    image.draw(*art, rt::Matrix::translation(kMargin - left, kMargin - top));
    if (!rt::writePng(image.surface(), argv[3])) return fail(std::string("could not write ") + argv[3]);
    std::printf("%s frame %s: %d x %d -> %s\n", symbol.c_str(), argv[2], w, h, argv[3]);
    return 0;
}
