/*
 * Drifts clouds across a wrapping field. AddClouds has make place each cloud in the layer and
 * keeps a weak pointer to it; update then steps the clouds through those pointers and drops the
 * ones that are gone.
 */
#include "clips/cloud_city_cloud.h"

#include <algorithm>

#include "core/game_random.h"

namespace nf {

std::shared_ptr<CloudCityCloud> CloudCityCloud::make(rt::Container& cont, double sc, GameRandom& random) {
    std::shared_ptr<CloudCityCloud> cloud(new CloudCityCloud(sc));
    cloud->setName("cloud");
    cloud->setScaleX(sc);
    cloud->setScaleY(sc);
    cloud->setX(random.next() * kFieldWidth - kFieldWidth / 2);
    cloud->setY(random.next() * kFieldHeight - kFieldHeight / 2 - cont.y());
    cont.addChild(cloud);
    return cloud;
}

bool CloudCityCloud::update() {
    const rt::Container* layer = parent();
    if (!layer) return false;
    double nx = x() - sc_;
    double ny = y() - 0.37 * sc_;
    // Motion is only left and up, so only those two edges wrap. Adding the whole width keeps the
    // overshoot: at scale 0.5, x = -1399.8 steps to -1400.3 and comes back at 1399.7.
    if (nx < -kFieldWidth / 2) nx += kFieldWidth;
    if (ny < -kFieldHeight / 2 - layer->y()) ny += kFieldHeight;
    setX(nx);
    setY(ny);
    return true;
}

int CloudField::AddClouds(rt::Container& clouds, GameRandom& random) {
    rt::DisplayObject* guide = clouds.childNamed("guide");
    // The guide's visibility doubles as the "not yet filled" mark, so a second call makes nothing.
    if (!guide || !guide->visible()) return 0;
    guide->setVisible(false);
    for (int a = 0; a < kClouds; ++a)
        clouds_.push_back(CloudCityCloud::make(clouds, 0.2 + a / static_cast<double>(kClouds) * 0.5, random));
    return kClouds;
}

void CloudField::update() {
    // The predicate also moves the cloud; erase_if calls it once per entry, so each cloud takes
    // one step per update.
    std::erase_if(clouds_, [](const std::weak_ptr<CloudCityCloud>& w) {
        const auto cloud = w.lock();
        return !cloud || !cloud->update();
    });
}

}  // namespace nf
