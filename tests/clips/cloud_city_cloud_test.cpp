#include <gtest/gtest.h>

#include <memory>

#include "clips/cloud_city_cloud.h"
#include "core/game_random.h"

namespace nf {
namespace {

TEST(CloudCityCloud, DriftsUpAndLeftByItsScaleAndWrapsAroundTheField) {
    GameRandom random;
    auto layer = std::make_shared<rt::Container>();
    layer->setY(200);  // the field's top edge lies at -650 - 200
    auto cloud = CloudCityCloud::make(*layer, 0.5, random);
    const struct {
        double x, y, nx, ny;
    } cases[] = {
        {100, 0, 99.5, -0.185},
        {-1399.8, 0, -1400.3 + 2800, -0.185},  // past the left edge: back on the right
        {0, -849.9, -0.5, -850.085 + 1300},    // past the top edge: back at the bottom
        {-1399.5, -800, -1400, -800.185},      // on the edges themselves nothing wraps
    };
    for (const auto& k : cases) {
        cloud->setX(k.x);
        cloud->setY(k.y);
        EXPECT_TRUE(cloud->update());
        EXPECT_NEAR(cloud->x(), k.nx, 1e-9) << k.x << "," << k.y;
        EXPECT_NEAR(cloud->y(), k.ny, 1e-9) << k.x << "," << k.y;
    }
}

TEST(CloudCityCloud, CloudsAreMadeOnceOverTheFieldAndStopWhenTheirLayerDropsThem) {
    GameRandom random;
    auto layer = std::make_shared<rt::Container>();
    layer->setY(300);
    auto guide = std::make_shared<rt::Container>();
    guide->setName("guide");
    layer->addChild(guide);

    CloudField field;
    EXPECT_EQ(field.AddClouds(*layer, random), 25);
    EXPECT_EQ(field.AddClouds(*layer, random), 0);  // the guide stays hidden
    EXPECT_FALSE(guide->visible());
    ASSERT_EQ(layer->numChildren(), 26);
    auto first = std::dynamic_pointer_cast<CloudCityCloud>(layer->childAt(1));
    auto last = std::dynamic_pointer_cast<CloudCityCloud>(layer->childAt(25));
    EXPECT_DOUBLE_EQ(first->sc(), 0.2);
    EXPECT_DOUBLE_EQ(last->sc(), 0.68);
    for (int i = 1; i <= 25; ++i) {
        const auto& c = layer->childAt(i);
        EXPECT_GE(c->x(), -1400);
        EXPECT_LT(c->x(), 1400);
        EXPECT_GE(c->y(), -950);  // centred on the course animation's origin, not the layer's
        EXPECT_LT(c->y(), 350);
    }

    const double x = last->x();
    layer->removeChild(*last);
    field.update();
    EXPECT_EQ(field.count(), 24);
    EXPECT_DOUBLE_EQ(last->x(), x);  // a dropped cloud no longer moves
    EXPECT_FALSE(last->update());
    layer.reset();  // the course animation goes, and its clouds with it
    field.update();
    EXPECT_EQ(field.count(), 0);
}

}  // namespace
}  // namespace nf
