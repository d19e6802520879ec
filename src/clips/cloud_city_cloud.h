#pragma once
// The clouds that drift past the keep's floating city. Each cloud is a display object of its own
// in the course animation's "clouds" layer, wrapped around a field 2800 wide and 1300 high: centred
// on the layer's origin across, and on the course animation's origin from top to bottom (so the
// field's top edge depends on where the layer stands). Bigger clouds drift faster, up and to the
// left. The layer owns its clouds: they go when the course animation goes, and the field that
// steps them holds them only weakly.

#include <memory>
#include <vector>

#include "runtime/scene/container.h"

namespace nf {

class GameRandom;

class CloudCityCloud : public rt::Container {
public:
    static constexpr double kFieldWidth = 2800, kFieldHeight = 1300;

    // Makes a cloud at scale `sc` inside `cont`, placed at random over the field.
    static std::shared_ptr<CloudCityCloud> make(rt::Container& cont, double sc, GameRandom& random);

    // The per-frame step; false (and no move) once the cloud has left its layer.
    bool update();

    double sc() const { return sc_; }

private:
    explicit CloudCityCloud(double sc) : sc_(sc) {}
    double sc_;
};

// The clouds of one course animation and their per-frame steps.
class CloudField {
public:
    static constexpr int kClouds = 25;

    // Fills `clouds` once: while its child "guide" is visible, the guide is hidden and 25 clouds
    // are made at scales 0.2 up to 0.68. Answers the number made.
    int AddClouds(rt::Container& clouds, GameRandom& random);
    // Moves every cloud still in its layer and forgets the rest.
    void update();

    int count() const { return static_cast<int>(clouds_.size()); }

private:
    std::vector<std::weak_ptr<CloudCityCloud>> clouds_;
};

}  // namespace nf
