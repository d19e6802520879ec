/*
 * Decides which button the pointer acts on and gives it its hover tint and held size. Each button
 * calls Touched, which measures its distance and enters it as a candidate in Data; only a
 * candidate within reach that no other closest button blocks may react. Data also keeps the one
 * enlarged and the one tinted button with their former looks, so these must be restored before
 * another button takes their place.
 */
#include "shell/touch_object.h"

#include <algorithm>
#include <cmath>

#include "core/data.h"
#include "core/get.h"
#include "core/tint.h"
#include "runtime/scene/container.h"
#include "shell/main.h"

namespace nf {

namespace {

// The product of the horizontal scales of the parent, grandparent and great-grandparent.
double AncestorScale(const rt::DisplayObject& button) {
    // Stops early when there are fewer than three ancestors; a button without a parent gets 1.
    double p = 1;
    const rt::DisplayObject* up = button.parent();
    for (int i = 0; i < 3 && up; ++i, up = up->parent()) p *= up->scaleX();
    return p;
}

// How far v lies outside the span, 0 within it: for 0 to 10, 12 gives 2 and -3 gives 3.
double Excess(double v, double low, double high) { return std::max(0.0, std::max(low - v, v - high)); }

void RestoreScale() {
    if (const auto& b = Data::scaledbutton) {
        // The height follows by the same factor, so uneven scales keep their proportion: from 1.2
        // by 0.6 back to a width scale of 1 gives a height scale of 0.5. A zero scale would divide
        // by zero, so the height is then left alone.
        const double f = b->scaleX() != 0 ? Data::oldbuttonscale / b->scaleX() : 1;
        b->setScaleX(Data::oldbuttonscale);
        b->setScaleY(b->scaleY() * f);
    }
    Data::scaledbutton.reset();
}

void RestoreTint() {
    if (Data::tintedbutton) Data::tintedbutton->setColorTransform(Data::oldbuttontint);
    Data::tintedbutton.reset();
}

void Grow(const std::shared_ptr<rt::DisplayObject>& button) {
    // Must come before the scale is read, or an enlarged size could be remembered as the normal
    // one.
    RestoreScale();
    Data::oldbuttonscale = button->scaleX();
    const rt::Rect box = button->bounds(&button->root());
    const double m = std::max(box.width, box.height);
    // Adds a fixed length to the longer side, so small buttons grow by a larger factor than big
    // ones. An empty box has no side to divide by and keeps its scale.
    if (m > 0) {
        const double f = (m + TouchObject::kHeldGrowth) / m;
        button->setScaleX(button->scaleX() * f);
        button->setScaleY(button->scaleY() * f);
    }
    Data::scaledbutton = button;
    Data::heldbutton = button;
}

void Release(Main& main, const std::shared_ptr<rt::DisplayObject>& button) {
    // Size and tint go back to normal before the selection rings are given the button.
    RestoreScale();
    RestoreTint();
    main.SelectionRings_Anim(*button);
    Data::buttonover = true;
}

}  // namespace

double TouchObject::getBoundsDist(const rt::DisplayObject& button, bool skewed) {
    if (!button.visible() || !Data::root) return kHiddenDistance;
    const rt::Point o = button.localToGlobal({0, 0});
    const double a = std::abs(button.scaleX());
    const double p = AncestorScale(button);
    rt::Point at = Data::root->mouse;
    double left, right, top, bottom;
    if (skewed) {
        // Into the oblique plane of the green, where the box is a long flat strip.
        const double dx = at.x - o.x;
        const double dy = at.y - o.y;
        at = {o.x + Get::SkewX(dx, -dy), o.y + Get::SkewY(dx, -dy)};
        // The strip is 1200 by 80 units around the origin before scaling; at a combined scale of
        // 0.5 it is 600 by 40.
        left = o.x - 600 * a * p;
        right = o.x + 600 * a * p;
        top = o.y - 40 * a * p;
        bottom = o.y + 40 * a * p;
    } else {
        const rt::Rect own = button.bounds(&button);
        // The box offset is in the button's own units and takes its own scale as well as the
        // ancestors'; width() and height() take only the ancestors'.
        left = o.x + own.x * a * p;
        right = left + button.width() * p;
        top = o.y + own.y * a * p;
        bottom = top + button.height() * p;
    }
    // The two gaps are added, not combined as a straight line: 3 across and 4 down is 7. Inside
    // the box it is 0.
    return Excess(at.x, left, right) + Excess(at.y, top, bottom);
}

// Returns -1 for a release or a navigation selection, 1 while pressed, 2 for a button in reach
// when click is 0, -2 when it is tinted but not held, and 0 otherwise.
int TouchObject::Touched(const std::shared_ptr<rt::DisplayObject>& button, int click, bool hover,
                         bool skewed) {
    Main* main = Data::root;
    if (!button || !main || !button->visible()) return 0;
    if (Data::NavSel(button)) return -1;

    // Stays out of reach when the distance is not measured, which is the case on mobile while
    // mouseb is 0.
    double d = kHiddenDistance * 10;
    if (!Main::onMobile || main->mouseb != 0) {
        d = getBoundsDist(*button, skewed);
        // A nearer button replaces the candidate, and while buttonover is false a farther one does
        // too.
        if (d < Data::buttondist || !Data::buttonover) {
            Data::buttoncheck = button;
            Data::buttondist = d;
        }
    }
    if (Data::buttoncheck == button && d <= main->touchexpand && Data::mouseInUse) {
        Data::buttonover = true;
        const bool wasWinner = Data::buttonclosest == button && Data::buttonclosestdist <= main->touchexpand;
        // Another button already chosen as closest blocks this one; with none chosen, the
        // candidate may go on.
        if (Data::buttonclosest && !wasWinner) return 0;
        if (hover) main->mouseover = true;
        if (click == 0) return 2;
        if (main->mouseb > 0 && Data::scaledbutton != button) Grow(button);
        if (main->mouseb_prev == -1) {
            Release(*main, button);
            return -1;
        }
        if (Data::tintedbutton != button) {
            RestoreTint();
            Data::oldbuttontint = button->colorTransform();
            Tint::col(*button, kHoverTint, kHoverTintAmount, true);
            Data::tintedbutton = button;
            // The frame that applies the tint reports nothing yet; a press or hover is returned
            // from the next call on.
            return 0;
        }
        if (Data::scaledbutton == button) {
            if (main->mouseb == 1) return 1;
            if (main->mouseb == -1) {
                Release(*main, button);
                return -1;
            }
            return 0;
        }
        return -2;
    }
    // Not the candidate in reach: let another button react in this frame, and look normal again.
    if (Data::buttonclosest == button) Data::buttonclosest.reset();
    if (Data::scaledbutton == button) RestoreScale();
    if (Data::tintedbutton == button) RestoreTint();
    return 0;
}

}  // namespace nf
