/*
 * Draws each badge by repeatedly flattening a clip's contents into bitmaps, tinting between the
 * passes, and stores the results by index. The order of tints and copies decides how the shadow
 * looks.
 */
#include "core/par_result_badges.h"

#include "core/data.h"
#include "core/get.h"
#include "core/set.h"
#include "core/tint.h"
#include "runtime/art/art_library.h"
#include "runtime/draw/bitmap.h"
#include "runtime/text/text_field.h"

namespace nf {
namespace {

constexpr int kWordColour = 0x184395;
constexpr int kShadowSteps = 6;

Data::Clip MakeBadge(int result) {
    const int colour = Get::ParCol(result);
    const std::shared_ptr<rt::Clip> clip = rt::ArtLibrary::shared().createClip("ParResult");
    if (const auto shadow = clip->childByName("resultshad")) shadow->setVisible(false);
    const auto word = clip->childAs<rt::TextField>("result");
    Set::TextBox(word.get(), Get::ParString(result), kWordColour, 3);

    const auto base = Set::ContentsToB(*clip, 2, false, 0);
    base->setPosition(base->x() + 0.5, base->y() + 0.5);
    Tint::col(*base, colour, 0.3);
    if (word) Tint::col(*word, colour, 0.7);
    // Each copy of everything so far goes behind it, twice as far out as the last.
    for (int step = 0, m = 1; step < kShadowSteps; ++step, m *= 2) {
        // The multiplier runs 1, 2, 4 up to 32, so the last layer is shifted by 16 to the right
        // and 10.4 up.
        const auto layer = Set::ContentsToB(*clip, 2, false, 0);
        layer->setPosition(layer->x() + m * 0.5, layer->y() - m * 0.5 * 0.65);
    }
    // Full colour comes only now, so the shadow copies keep the weaker 0.7 tint of the word.
    if (word) Tint::col(*word, colour, 1);
    return Set::ContentsToB(*clip, 2, true, 0);
}

}  // namespace

void ParResultBadges::Make() {
    // Index 0 is a result of -4 and index 5 a result of 1.
    for (int i = 0; i < Data::parresulttot; ++i) Data::parresultbitmaps[static_cast<std::size_t>(i)] = MakeBadge(i - 4);
}

}  // namespace nf
