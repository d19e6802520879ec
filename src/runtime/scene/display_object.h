#pragma once
// The base of everything in the retained scene: a named node with a transform, opacity, visibility,
// a colour transform, an optional mask, an optional bitmap cache and a bag of dynamic fields.
//
// Objects are shared: the tree holds std::shared_ptr to its children and a plain pointer to the
// parent. Game code keeps shared_ptr (or weak_ptr) references of its own; an object removed from
// the tree stays alive while somebody holds it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/scene/color_transform.h"
#include "runtime/scene/geom.h"
#include "runtime/scene/value.h"

namespace rt {

class Container;
struct DrawContext;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::shared_ptr<DisplayObject> ptr() { return shared_from_this(); }
    std::shared_ptr<const DisplayObject> ptr() const { return shared_from_this(); }

    // --- identity ---
    const std::string& name() const { return name_; }
    void setName(std::string name);  // the parent's name index follows
    // The library symbol this instance was made from ("" for objects made in code).
    const std::string& className() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }
    Container* parent() const { return parent_; }
    // The topmost ancestor (itself when it has no parent).
    const DisplayObject& root() const;
    // This object as a container, null for leaves: cheaper than a dynamic_cast.
    virtual const Container* asContainer() const { return nullptr; }

    // --- transform (relative to the parent) ---
    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    void setX(double v);
    void setY(double v);
    void setPosition(double px, double py);
    // Degrees, read back in (-180, 180].
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    // Negative scales mirror. Scale and rotation are kept as set, so a mirrored clip reads back
    // its negative scale rather than a 180 degree turn.
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double s) { setScaleX(s); setScaleY(s); }
    // The full matrix, including skew. Setting it re-derives scale and rotation from it.
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& m);

    double alpha() const { return colorTransform_.alphaMultiplier; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Setting the colour transform replaces the alpha multiplier too (alpha lives in it).
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);

    // --- space conversions (the root's space is the stage's design space) ---
    Matrix concatenatedMatrix() const;  // local to root
    ColorTransform concatenatedColorTransform() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Bounds of the drawn content and all descendants, in `space`'s coordinates; nullptr means this
    // object's own coordinates. Empty when there is nothing drawn.
    Rect bounds(const DisplayObject* space) const;
    // In the parent's space, as width/height see it (through its own matrix even without a parent).
    Rect bounds() const;
    // Width and height of the bounds in the parent's space; setting them scales the object.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // --- hit tests (points in the root's space; visibility is ignored) ---
    // shapeFlag false: against the bounding box; true: against the exact drawn shapes.
    bool hitTestPoint(double globalX, double globalY, bool shapeFlag) const;
    // The same for a point in `space`'s own coordinates, such as the model space of a hidden copy of
    // the greens that is on no stage. `space` may be this object, an ancestor or any other object
    // (trees that are not joined meet in their roots' space). Without shapeFlag the point is tested
    // against this object's bounds as measured in `space`.
    bool hitTestPoint(Point p, const DisplayObject& space, bool shapeFlag) const;
    bool hitTestObject(const DisplayObject& other) const;  // bounding boxes in root space overlap

    // --- mask: `maskClip` limits where this object draws; nullptr removes it ---
    void setMask(std::shared_ptr<DisplayObject> maskClip);
    std::shared_ptr<DisplayObject> mask() const { return mask_.lock(); }
    bool isMask() const { return maskedBy_ != nullptr; }

    // --- bitmap cache: the subtree is rasterised at `scale` times its shown scale, reused while the
    // object only moves, and redrawn when its content or shown scale changes ---
    void setCacheAsBitmap(bool on, double scale = 1);
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    double cacheScale() const { return cacheScale_; }

    // --- dynamic fields ---
    bool hasField(std::string_view key) const;
    const Value& field(std::string_view key) const;  // a null Value when absent
    double number(std::string_view key, double fallback = 0) const;
    void setField(std::string_view key, Value v);
    void removeField(std::string_view key);
    const std::map<std::string, Value, std::less<>>& fields() const { return fields_; }

    // --- content hooks for leaf kinds (shapes, bitmaps, text) ---
    virtual Rect contentBounds() const { return {}; }  // own coordinates, without children
    virtual bool hitContent(Point local, bool exact) const;
    // The renderer has set the cairo matrix to this object's space before calling.
    virtual void drawContent(DrawContext&) const {}

    // --- change tracking for caches ---
    // Changes whenever anything that affects how this subtree draws changes (its content, a
    // descendant, a descendant's transform). Its own transform relative to the parent doesn't count.
    uint64_t revision() const { return revision_; }
    // Counts changes of how this object is placed in its parent (transform, alpha, visibility,
    // colour transform). Each change, like each invalidate() below, moves every ancestor's revision
    // on by exactly one, so a cache can tell whether anything changed besides pieces it watches.
    uint64_t placements() const { return placements_; }
    // Marks this object's drawing as changed and tells the ancestors.
    void invalidate();

    // The cache surface the renderer keeps for cacheAsBitmap; opaque to everybody else.
    struct RenderCache;
    RenderCache* renderCache() const { return renderCache_.get(); }
    void setRenderCache(std::unique_ptr<RenderCache> cache);

protected:
    friend class Container;
    virtual void attachedTo(Container* parent);
    void transformChanged();
    void placementChanged();

private:
    void rebuildMatrix();
    Rect boundsVia(const Matrix& toSpace) const;
    const Matrix& cachedConcatenated() const;
    const Matrix& cachedInverseConcatenated() const;
    void dropConcatenated();
    Point localFrom(Point p, const DisplayObject& space) const;
    const Rect& ownBounds() const;  // bounds(this), cached by revision
    Rect boundsThrough(const Matrix& toSpace) const;
    bool hitsLocal(Point local, bool exact) const;
    bool maskAllows(Point local, bool exact) const;

    // What a cached layer reads of each of its moving pieces when the colour under a point is
    // sampled (where it hangs, what changed, how it is placed now, its own bounds), kept together
    // at the front: the frame drawn since has pushed most of the scene out of the processor's
    // caches, and fields spread over the object would cost a trip to memory each.
    Container* parent_ = nullptr;
    uint64_t revision_ = 1;
    uint64_t placements_ = 0;
    bool visible_ = true;
    mutable bool concatValid_ = false;  // concat_ below holds; a move clears it
    Matrix matrix_;
    mutable uint64_t ownBoundsRevision_ = 0;
    mutable Rect ownBounds_;

    ColorTransform colorTransform_;
    std::string name_;
    std::string className_;
    Matrix inverse_;  // of matrix_, for walking hit tests down the tree
    double rotation_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double skew_ = 0;  // degrees the y axis leans away from square, kept so rotation/scale keep it
    std::weak_ptr<DisplayObject> mask_;
    // The two ends of a mask link as plain pointers: each end's destructor clears the other's, which
    // a weak_ptr can't do while its object is half destroyed. Hit tests use them without locking.
    DisplayObject* maskObject_ = nullptr;  // the object masking this one
    mutable bool testingMask_ = false;  // inside a hit test of its own mask
    DisplayObject* maskedBy_ = nullptr;
    bool cacheAsBitmap_ = false;
    double cacheScale_ = 1;
    std::map<std::string, Value, std::less<>> fields_;
    std::unique_ptr<RenderCache> renderCache_;
    // Caches for the hit tests the physics runs thousands of times between transform changes. A
    // move drops the caches of the moved subtree only. A dropped cache drops its whole subtree with
    // it, and a cache is only made once its parent's is made, so a subtree already dropped is not
    // walked again however often its top moves.
    mutable Matrix concat_;
    mutable Matrix concatInverse_;
};

}  // namespace rt
