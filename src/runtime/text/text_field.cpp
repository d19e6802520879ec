/*
 * Keeps a text, its format and a box, and draws the text inside that box. Setters compare with the
 * current value first, so setting the same thing again costs no layout or redraw. Changes that
 * affect line breaking or metrics mark the layout stale, and the next metric, bounds query or draw
 * rebuilds it through laidOut(). With auto-sizing on, fitBox() needs the new size at once, so the
 * layout is then rebuilt within the setter.
 */
#include "runtime/text/text_field.h"

#include <algorithm>

#include "runtime/draw/draw_context.h"
#include "runtime/text/text_layout.h"

namespace rt {

struct TextField::Impl {
    std::string text;
    TextFormat format;
    AutoSize autoSize = AutoSize::None;
    bool multiline = false;
    bool wordWrap = false;
    double boxWidth = 100;
    double boxHeight = 100;

    // Laid out on first need after a change, then reused by every draw and metric.
    mutable TextLayout layout;
    mutable bool stale = true;

    // Word wrap alone has no effect: a single-line field keeps its lines unwrapped even with the
    // flag set.
    bool wraps() const { return multiline && wordWrap; }

    const TextLayout& laidOut() const {
        if (stale) {
            // The wrap width leaves out both gutters, so a box 100 wide wraps at 96. A box
            // narrower than 4 gives 0, not a negative number, because below 0 means no wrapping at
            // all.
            layout.update(text, format, wraps() ? std::max(0.0, boxWidth - 2 * kGutter) : -1);
            stale = false;
        }
        return layout;
    }
};

TextField::TextField() : impl_(std::make_unique<Impl>()) {}

TextField::~TextField() = default;

std::shared_ptr<TextField> TextField::fromTemplate(const TextTemplate& t) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = t.font;
    format.size = t.size;
    format.color = t.color;
    format.align = t.align;
    format.leading = t.leading;
    // Auto-sizing is still off in a new field, so none of these setters refits the box and the
    // template's width and height are kept exactly.
    field->setFormat(format);
    field->setMultiline(t.multiline);
    field->setWordWrap(t.wordWrap);
    field->setWidth(t.box.width);
    field->setHeight(t.box.height);
    field->setText(t.text);
    field->setPosition(t.box.x, t.box.y);
    return field;
}

const std::string& TextField::text() const { return impl_->text; }

void TextField::setText(std::string utf8) {
    if (utf8 == impl_->text) return;
    impl_->text = std::move(utf8);
    layoutChanged();
}

const TextFormat& TextField::format() const { return impl_->format; }

void TextField::setFormat(const TextFormat& f) {
    if (f == impl_->format) return;
    impl_->format = f;
    layoutChanged();
}

TextField::AutoSize TextField::autoSize() const { return impl_->autoSize; }

void TextField::setAutoSize(AutoSize a) {
    if (a == impl_->autoSize) return;
    impl_->autoSize = a;
    // The mode is no input to the layout, so only the box is refitted and the layout isn't marked
    // stale.
    fitBox();
    invalidate();
}

bool TextField::multiline() const { return impl_->multiline; }

void TextField::setMultiline(bool m) {
    if (m == impl_->multiline) return;
    impl_->multiline = m;
    layoutChanged();
}

bool TextField::wordWrap() const { return impl_->wordWrap; }

void TextField::setWordWrap(bool w) {
    if (w == impl_->wordWrap) return;
    impl_->wordWrap = w;
    layoutChanged();
}

double TextField::width() const { return impl_->boxWidth; }

double TextField::height() const { return impl_->boxHeight; }

// An auto-sized box that doesn't wrap takes the width asked for until the text next changes, so
// setting it never shifts the field.
void TextField::setWidth(double w) {
    // Negative widths become 0, and so does NaN, since std::max returns its first argument when
    // the comparison is false.
    w = std::max(0.0, w);
    if (w == impl_->boxWidth) return;
    impl_->boxWidth = w;
    // Only a wrapping layout depends on the width. For any other the new width merely changes
    // where textOrigin() places the finished layout.
    if (impl_->wraps()) {
        impl_->stale = true;
        fitBox();
    }
    invalidate();
}

void TextField::setHeight(double h) {
    h = std::max(0.0, h);
    if (h == impl_->boxHeight) return;
    // Height is no input to the layout, so nothing goes stale; an auto-sized box keeps this height
    // until the next fitBox().
    impl_->boxHeight = h;
    invalidate();
}

double TextField::textWidth() const { return impl_->laidOut().width(); }

double TextField::textHeight() const { return impl_->laidOut().height(); }

int TextField::numLines() const { return impl_->laidOut().lineCount(); }

Rect TextField::contentBounds() const {
    const Rect box{0, 0, impl_->boxWidth, impl_->boxHeight};
    if (impl_->text.empty()) return box;
    const TextLayout& layout = impl_->laidOut();
    const Point o = textOrigin();
    const auto shifted = [o](Rect r) { return Rect{r.x + o.x, r.y + o.y, r.width, r.height}; };
    // Text may reach past the box, and ink past the logical box, so the bounds join all three;
    // otherwise the visibility test in drawContent() could drop text that still shows.
    return box.united(shifted(layout.logicalRect())).united(shifted(layout.inkRect()));
}

bool TextField::hitContent(Point local, bool) const {
    // Only the box counts, so text that overflows it can't be hit, and empty parts of the box can.
    return Rect{0, 0, impl_->boxWidth, impl_->boxHeight}.contains(local);
}

void TextField::drawContent(DrawContext& dc) const {
    if (impl_->text.empty() || !mayShow(dc, contentBounds())) return;
    const Point o = textOrigin();
    // The colour is applied at draw time, so a change in the context's colour needs no new layout.
    impl_->laidOut().draw(dc.cr, o.x, o.y, dc.color.apply(impl_->format.color));
}

void TextField::layoutChanged() {
    impl_->stale = true;
    fitBox();
    invalidate();
}

// The box follows the text: a wrapping field keeps its width and grows or shrinks downwards;
// any other keeps its left edge, centre or right edge as asked.
void TextField::fitBox() {
    if (impl_->autoSize == AutoSize::None) return;
    const TextLayout& layout = impl_->laidOut();
    impl_->boxHeight = layout.height() + 2 * kGutter;
    if (impl_->wraps()) return;
    const double fitted = layout.width() + 2 * kGutter;
    // With a box 100 wide and text 60 wide, the fitted width is 64 and 36 is spare. Left shifts by
    // 0, Center by 18 and Right by 36, which puts the right edge back at 36 + 64 = 100. Text that
    // outgrows the box makes the shift negative.
    const double spare = impl_->boxWidth - fitted;
    const double shift = impl_->autoSize == AutoSize::Center ? spare / 2
                         : impl_->autoSize == AutoSize::Right ? spare
                                                              : 0;
    impl_->boxWidth = fitted;
    if (shift != 0) {
        // The shift is measured along the field's own x axis, so it goes through the matrix before
        // it is added to the position.
        const Point moved = matrix().applyDelta({shift, 0});
        setPosition(x() + moved.x, y() + moved.y);
    }
}

// A wrapping layout aligns its lines within the box itself; any other is placed in the box by
// the field's alignment.
Point TextField::textOrigin() const {
    if (impl_->wraps()) return {kGutter, kGutter};
    // For text 60 wide in a box of 100, centring starts at 20 and right alignment at 38, ending 2
    // short of the edge. Text wider than the box gives a negative start and overflows on the left
    // or on both sides.
    const double spare = impl_->boxWidth - impl_->laidOut().width();
    switch (impl_->format.align) {
    case TextTemplate::Align::Center:
        return {spare / 2, kGutter};
    case TextTemplate::Align::Right:
        return {spare - kGutter, kGutter};
    case TextTemplate::Align::Left:
        break;
    }
    return {kGutter, kGutter};
}

}  // namespace rt
