/*
 * Holds the state of one scene node and answers questions about its place, size and hits. Setters
 * return early when nothing changes; the rest update the local matrix or colour and report through
 * placementChanged, which moves the ancestors' revisions and leaves the node's own alone. Matrices
 * to the root are built on demand from the parent's and dropped downwards on a move, while own
 * bounds are kept until the revision changes. Hit tests carry a point down the tree through each
 * child's inverse matrix. Const queries fill these caches, so they count as writes when threads
 * are involved.
 */
#include "runtime/scene/display_object.h"

#include <cmath>
#include <utility>

#include "runtime/draw/render_cache.h"
#include "runtime/scene/container.h"
#include "runtime/scene/trace.h"

namespace rt {

// Constructor and destructor are defined here because the header only declares RenderCache, and
// unique_ptr needs the full type to delete it.
DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (maskObject_) maskObject_->maskedBy_ = nullptr;
    if (maskedBy_) {
        maskedBy_->mask_.reset();
        maskedBy_->maskObject_ = nullptr;
    }
}

void DisplayObject::setName(std::string name) {
    if (name == name_) return;
    // The new name is in place before the parent hears of it: the index reads name() for the new
    // entry and must no longer find this object under the old one.
    const std::string old = std::exchange(name_, std::move(name));
    if (parent_) parent_->childRenamed(*this, old);
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

// --- transform ---

void DisplayObject::transformChanged() {
    // Every change of matrix_ must end here. A stale inverse_ would send hit tests to the wrong
    // point in this object.
    inverse_ = matrix_.inverted();
    dropConcatenated();
    placementChanged();
}

// Only the path to the root changes with the parent. The own inverse and own bounds don't depend
// on it and stay.
void DisplayObject::attachedTo(Container* parent) {
    parent_ = parent;
    dropConcatenated();
}

void DisplayObject::rebuildMatrix() {
    // Position comes from the matrix itself, the rest from the kept parts, so a scale of 0 doesn't
    // lose the rotation: scaling back up restores the turn.
    matrix_ = MatrixParts{matrix_.tx, matrix_.ty, scaleX_, scaleY_, rotation_, skew_}.toMatrix();
    transformChanged();
}

void DisplayObject::setX(double v) {
    if (matrix_.tx == v) return;
    matrix_.tx = v;
    transformChanged();
}

void DisplayObject::setY(double v) {
    if (matrix_.ty == v) return;
    matrix_.ty = v;
    transformChanged();
}

void DisplayObject::setPosition(double px, double py) {
    if (matrix_.tx == px && matrix_.ty == py) return;
    matrix_.tx = px;
    matrix_.ty = py;
    transformChanged();
}

void DisplayObject::setRotation(double deg) {
    // Compared after normalizing, so setting 370 on an object at 10 changes nothing, and 270 is
    // kept as -90.
    const double r = normalizedDegrees(deg);
    if (r == rotation_) return;
    rotation_ = r;
    rebuildMatrix();
}

void DisplayObject::setScaleX(double v) {
    if (v == scaleX_) return;
    scaleX_ = v;
    rebuildMatrix();
}

void DisplayObject::setScaleY(double v) {
    if (v == scaleY_) return;
    scaleY_ = v;
    rebuildMatrix();
}

void DisplayObject::setMatrix(const Matrix& m) {
    if (m == matrix_) return;
    // The matrix is stored as given, not rebuilt from its parts, so it picks up no rounding. The
    // parts serve the next setRotation or setScale call.
    matrix_ = m;
    const MatrixParts parts = MatrixParts::of(m);
    scaleX_ = parts.scaleX;
    scaleY_ = parts.scaleY;
    rotation_ = parts.rotation;
    skew_ = parts.skew;
    transformChanged();
}

void DisplayObject::setAlpha(double a) {
    if (colorTransform_.alphaMultiplier == a) return;
    colorTransform_.alphaMultiplier = a;
    placementChanged();
}

void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    placementChanged();
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (colorTransform_ == ct) return;
    colorTransform_ = ct;
    placementChanged();
}

// --- spaces ---

const Matrix& DisplayObject::cachedConcatenated() const {
    if (!concatValid_) {
        // Own matrix first, then the parent's: x 10 under a parent at x 100 with scale 2 lands at
        // 120. The recursion makes every ancestor's cache valid before this one, which
        // dropConcatenated relies on when it stops early.
        concat_ = parent_ ? matrix_.then(parent_->cachedConcatenated()) : matrix_;
        concatInverse_ = concat_.inverted();
        concatValid_ = true;
    }
    return concat_;
}

void DisplayObject::dropConcatenated() {
    if (!concatValid_) return;  // its subtree was dropped with it
    concatValid_ = false;
    if (const Container* c = asContainer()) {
        for (const auto& child : c->children()) child->dropConcatenated();
    }
}

const Matrix& DisplayObject::cachedInverseConcatenated() const {
    cachedConcatenated();
    return concatInverse_;
}

Matrix DisplayObject::concatenatedMatrix() const { return cachedConcatenated(); }

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform ct = colorTransform_;
    // Not cached: each call walks to the root, wrapping the result in one more ancestor's
    // transform.
    for (const DisplayObject* p = parent_; p; p = p->parent_) ct = p->colorTransform_.composedOver(ct);
    return ct;
}

Point DisplayObject::localToGlobal(Point local) const { return cachedConcatenated().apply(local); }

Point DisplayObject::globalToLocal(Point global) const { return cachedInverseConcatenated().apply(global); }

// --- bounds ---

Rect DisplayObject::boundsThrough(const Matrix& toSpace) const {
    Rect r = toSpace.applyToRect(contentBounds());
    if (const Container* c = asContainer()) {
        for (const auto& child : c->children()) {
            if (child->isMask()) continue;  // a mask is not drawn, so it adds nothing
            // Each child is measured through its full matrix to the target space. Empty boxes are
            // skipped by united, so an empty child doesn't stretch the result to the origin.
            r = r.united(child->boundsVia(child->matrix_.then(toSpace)));
        }
    }
    return r;
}

Rect DisplayObject::boundsVia(const Matrix& toSpace) const {
    // Without turn or skew the box of the own bounds is exact, and those are cached.
    if (toSpace.b == 0 && toSpace.c == 0) return toSpace.applyToRect(ownBounds());
    // Boxing a box grows it: a 10 by 10 square turned 45 degrees has a box about 14.1 wide, and
    // turning that box another 45 gives 20, while the square itself is 10 wide again.
    return boundsThrough(toSpace);
}

const Rect& DisplayObject::ownBounds() const {
    // The stored revision starts at 0 and revision_ at 1, so the first call always measures.
    // Moving this object leaves its revision alone, and its own bounds don't depend on that move.
    if (ownBoundsRevision_ != revision_) {
        ownBounds_ = boundsThrough(Matrix::identity());
        ownBoundsRevision_ = revision_;
    }
    return ownBounds_;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    if (!space || space == this) return ownBounds();
    if (space == parent_) return boundsVia(matrix_);
    // Goes up to root space and back down into `space`. If `space` is scaled to nothing its
    // inverse is all zeros, and the result shrinks to a point at the origin.
    return boundsVia(cachedConcatenated().then(space->cachedInverseConcatenated()));
}

Rect DisplayObject::bounds() const { return boundsVia(matrix_); }

double DisplayObject::width() const { return bounds().width; }
double DisplayObject::height() const { return bounds().height; }

void DisplayObject::setWidth(double w) {
    const double now = width();
    if (now > 0) {
        // Scaling by the ratio keeps a mirror: 50 wide at scaleX -0.5, set to 100, gives scaleX
        // -1. With no width of its own either, the object is left as it is.
        setScaleX(scaleX_ * w / now);
    } else if (ownBounds().width > 0) {
        setScaleX(w / ownBounds().width);  // scaled to nothing: start again from the own size
    }
}

void DisplayObject::setHeight(double h) {
    const double now = height();
    if (now > 0) {
        setScaleY(scaleY_ * h / now);
    } else if (ownBounds().height > 0) {
        setScaleY(h / ownBounds().height);
    }
}

// --- hit tests ---

bool DisplayObject::hitContent(Point local, bool) const {
    // An empty box sits at the origin; nothing drawn is never hit, not even there.
    const Rect content = contentBounds();
    // The base test is the content box whether or not `exact` is set; leaf kinds override it for
    // real shapes.
    return !content.isEmpty() && content.contains(local);
}

bool DisplayObject::maskAllows(Point local, bool exact) const {
    const DisplayObject* m = maskObject_;
    if (!m || testingMask_) return true;
    // Masked by its own ancestor: it is drawn unmasked, so it hits unmasked too.
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (p == m) return true;
    }
    // Masks that mask each other through their subtrees must not test each other for ever.
    testingMask_ = true;
    const Point g = cachedConcatenated().apply(local);
    // The mask may hang anywhere in the tree, so the point is handed over in root space. The mask
    // is asked directly, which is why isMask is checked on children only and not on the object
    // being tested.
    const bool inside = m->hitTestPoint(g.x, g.y, exact);
    testingMask_ = false;
    return inside;
}

bool DisplayObject::hitsLocal(Point local, bool exact) const {
    // The box test first: most points of a physics pass are nowhere near most zones.
    if (!ownBounds().contains(local)) return false;
    if (!maskAllows(local, exact)) return false;
    if (hitContent(local, exact)) return true;
    if (const Container* c = asContainer()) {
        const auto& kids = c->children();
        // Topmost child first. Any hit ends the search, so the order affects speed and not the
        // answer.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const DisplayObject& child = **it;
            // A child scaled to nothing has an all-zero inverse, which would turn every point into
            // its origin and could report a false hit.
            if (child.isMask() || child.matrix_.determinant() == 0) continue;
            if (child.hitsLocal(child.inverse_.apply(local), exact)) return true;
        }
    }
    return false;
}

// Masks count for this object and, with shapeFlag, for its descendants. Masks on its ancestors are
// not looked at.
bool DisplayObject::hitTestPoint(double globalX, double globalY, bool shapeFlag) const {
    const Point g{globalX, globalY};
    if (!shapeFlag) {
        if (!boundsVia(cachedConcatenated()).contains(g)) return false;
        return maskAllows(globalToLocal(g), false);
    }
    if (cachedConcatenated().determinant() == 0) return false;
    return hitsLocal(cachedInverseConcatenated().apply(g), true);
}

// Returns the point untouched for its own space, which spares the rounding of a trip to the root
// and back.
Point DisplayObject::localFrom(Point p, const DisplayObject& space) const {
    if (&space == this) return p;
    return cachedInverseConcatenated().apply(space.cachedConcatenated().apply(p));
}

bool DisplayObject::hitTestPoint(Point p, const DisplayObject& space, bool shapeFlag) const {
    if (!shapeFlag) {
        if (!bounds(&space).contains(p)) return false;
        return maskAllows(localFrom(p, space), false);
    }
    if (cachedConcatenated().determinant() == 0) return false;
    return hitsLocal(localFrom(p, space), true);
}

// Touching edges count as a hit, an empty box never hits, and masks are not considered.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return boundsVia(cachedConcatenated()).intersects(other.boundsVia(other.cachedConcatenated()));
}

// --- mask ---

void DisplayObject::setMask(std::shared_ptr<DisplayObject> maskClip) {
    if (maskClip.get() == this) {
        trace("setMask: an object cannot mask itself: " + name_);
        return;
    }
    // Also covers clearing a mask that isn't there.
    if (maskObject_ == maskClip.get()) return;
    if (maskObject_) {
        maskObject_->maskedBy_ = nullptr;
        // A released mask is drawn and measured again, so its parents' revisions must move for
        // their cached bounds to include it.
        maskObject_->invalidate();
    }
    if (maskClip) {
        // Must come before the line below: the inner call clears maskClip->maskedBy_ and would
        // wipe the new link.
        if (maskClip->maskedBy_) maskClip->maskedBy_->setMask(nullptr);  // a mask masks one object
        maskClip->maskedBy_ = this;
        maskClip->invalidate();
    }
    // Only a weak reference is kept, so the mask needs an owner elsewhere, usually the tree. If it
    // dies, its destructor clears this link.
    mask_ = maskClip;
    maskObject_ = maskClip.get();
    invalidate();
}

// --- bitmap cache ---

void DisplayObject::setCacheAsBitmap(bool on, double scale) {
    cacheAsBitmap_ = on;
    // Zero, negative and NaN scales all become 1.
    cacheScale_ = scale > 0 ? scale : 1;
    if (!on) renderCache_.reset();
}

// Takes ownership and destroys the previous cache, so pointers got from renderCache() earlier end
// here.
void DisplayObject::setRenderCache(std::unique_ptr<RenderCache> cache) { renderCache_ = std::move(cache); }

// --- fields ---

bool DisplayObject::hasField(std::string_view key) const { return fields_.find(key) != fields_.end(); }

const Value& DisplayObject::field(std::string_view key) const {
    // One shared empty value stands for every absent key, so the returned reference is good in
    // both cases. A reference to a present field lasts until that field is removed.
    static const Value none;
    const auto it = fields_.find(key);
    return it == fields_.end() ? none : it->second;
}

double DisplayObject::number(std::string_view key, double fallback) const { return field(key).number(fallback); }

void DisplayObject::setField(std::string_view key, Value v) {
    // Looking up by view builds a std::string only for a new key. Fields don't touch the revision,
    // so a change that affects drawing needs its own invalidate().
    const auto it = fields_.find(key);
    if (it != fields_.end()) {
        it->second = std::move(v);
    } else {
        fields_.emplace(std::string(key), std::move(v));
    }
}

void DisplayObject::removeField(std::string_view key) {
    const auto it = fields_.find(key);
    if (it != fields_.end()) fields_.erase(it);
}

// --- change tracking ---

void DisplayObject::invalidate() {
    // Goes all the way to the root without stopping early, since each ancestor's counter is read
    // on its own and must move by exactly one per change.
    for (DisplayObject* o = this; o; o = o->parent_) ++o->revision_;
}

void DisplayObject::placementChanged() {
    ++placements_;
    if (parent_) parent_->invalidate();
}

}  // namespace rt
