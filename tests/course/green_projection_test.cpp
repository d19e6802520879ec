/*
 * Checks the steps from a model point through the turned flat plane, green layer and camera layer
 * to the screen, against worked numbers and by a round trip. These tests share the constant
 * kGreen; the hit-test floors use a separate mapping without a turn.
 */
#include "course/green_projection.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

const GreenProjection kGreen = GreenProjection::turnedBy(38, 0.48, 0.3);

TEST(GreenProjection, TheTurnedPlaneOfThirtyEightDegrees) {
    EXPECT_NEAR(kGreen.angcos, 0.788010753606722, 1e-15);
    EXPECT_NEAR(kGreen.angsin, 0.6156614753256582, 1e-15);
    const struct {
        double x, y, z, fx, fy;
    } cases[] = {
        {100, 0, 0, 78.80, 29.55},
        {0, 100, 0, -61.57, 37.82},
        {0, 0, 100, 0, -30},  // a floor of 100 units lifts by 30
        {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // x is x cos - y sin and y is 0.48 * (x sin + y cos) - 0.3 * z, so (100, 0, 0) gives 78.80
        // and 0.48 * 61.57 = 29.55.
        const rt::Point f = kGreen.flat(c.x, c.y, c.z);
        EXPECT_NEAR(f.x, c.fx, 0.005) << c.x << "," << c.y << "," << c.z;
        EXPECT_NEAR(f.y, c.fy, 0.005) << c.x << "," << c.y << "," << c.z;
    }
}

// Model to flat plane to green layer to camera layer to screen, and back, lands on the same model
// point whatever the height, the hole's green and the camera.
TEST(GreenProjection, ModelToScreenAndBackIsExact) {
    const double heights[] = {0, 100, 437.5, 900};
    const GreenPlacement greens[] = {{0, 0, 2}, {10, 130, 2}, {-55.5, 20, 3.4}, {0, 130, 1}};
    const CameraView cameras[] = {{1, 0, 0}, {1.2, -350, 120}, {2.4, 800, -400}, {0.6, 12.5, 3}};
    const rt::Point points[] = {{0, 0}, {123.25, -60}, {-400, 310}, {1e-3, 2e4}};
    for (double z : heights) {
        for (const GreenPlacement& green : greens) {
            for (const CameraView& camera : cameras) {
                for (rt::Point p : points) {
                    const rt::Point screen = camera.screen(green.cameraLayer(kGreen.flat(p.x, p.y, z)));
                    // The inverses run in the opposite order, and z must be given because one flat
                    // point matches a different model point at each height.
                    const rt::Point back = kGreen.model(green.flatOfCameraLayer(camera.cameraLayer(screen)), z);
                    EXPECT_NEAR(back.x, p.x, 1e-7 * (1 + std::abs(p.x))) << "z " << z << " zoom " << green.zoom;
                    EXPECT_NEAR(back.y, p.y, 1e-7 * (1 + std::abs(p.y))) << "z " << z << " camera " << camera.x;
                }
            }
        }
    }
}

TEST(GreenProjection, ThePlaneInsideTheCameraAndTheScreen) {
    const GreenPlacement green{10, 130, 2};
    const CameraView camera{1.5, 100, -50};
    // The green's offset is added before its zoom, the camera's after: x is (78.80 + 10) * 2 =
    // 177.60, then 177.60 * 1.5 + 100 = 366.40.
    const rt::Point ui = camera.screen(green.cameraLayer(kGreen.flat(100, 0, 0)));
    EXPECT_NEAR(ui.x, 366.40322608201654, 1e-9);
    EXPECT_NEAR(ui.y, 428.6552524468948, 1e-9);
    // The green layer has the offset but not the zoom: -46.91 + 10 = -36.91.
    const rt::Point layer = green.greenLayer(kGreen.flat(-40, 25, 250));
    EXPECT_NEAR(layer.x, -36.911967027410334, 1e-9);
    EXPECT_NEAR(layer.y, 52.63542871702802, 1e-9);
}

TEST(GreenProjection, TheHitTestFloorsAreEightTimesTheModelAboutTheScreenCentre) {
    const HitTestSpace wide{2436, 1125};
    EXPECT_DOUBLE_EQ(wide.globalX(0), 1218);
    EXPECT_DOUBLE_EQ(wide.globalY(0), 562.5);
    // Half the width plus eight per unit: 1218 - 8 * 25 = 1018.
    EXPECT_DOUBLE_EQ(wide.globalX(-25), 1018);
    EXPECT_DOUBLE_EQ((HitTestSpace{1500, 1125}.globalX(10)), 830);
    EXPECT_DOUBLE_EQ(wide.globalY(40.5), 886.5);
}

}  // namespace
}  // namespace nf
