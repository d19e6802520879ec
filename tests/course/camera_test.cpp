#include "course/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nf {
namespace {

// A desktop camera (zoom range 1..1.5) on a 2436-wide screen.
CameraState Desktop() {
    CameraState cam;
    cam.zoomMin = 1;
    cam.zoomMax = 1.5;
    return cam;
}

TEST(Camera, ZoomShownSpansThePlatformRangeAtItsEnds) {
    const struct {
        double mult, manual;
        bool overlay;
        double shown;
    } cases[] = {
        {1, 1, false, 1.5},  // full zoom
        {1, 0, false, 1},    // the player zoomed all the way out
        {0, 1, false, 1},    // play asks for the widest view: the follow turns it back to full zoom
        {1, 0, true, 1.5},   // a trip overlay shows full zoom whatever the player chose
    };
    for (const auto& c : cases) {
        CameraState cam = Desktop();
        cam.zoomMult = c.mult;
        cam.zoomManual = c.manual;
        CameraFrame frame;
        frame.overlayOpen = c.overlay;
        for (int i = 0; i < 400; ++i) CameraStep(cam, frame);
        EXPECT_NEAR(cam.zoomShown, c.shown, 1e-3) << c.mult << " " << c.manual << " " << c.overlay;
        EXPECT_GE(cam.zoomShown, cam.zoomMin - 1e-9);
        EXPECT_LE(cam.zoomShown, cam.zoomMax + 1e-9);
    }
}

TEST(Camera, AFreshTargetStartsStillAndSpeedsUpOverTwentyFrames) {
    CameraState cam = Desktop();
    cam.zoomMult = 1;
    CamGo(cam, 1218, 300, 0);
    EXPECT_EQ(cam.lag, 0);
    CameraFrame frame;
    CameraStep(cam, frame);
    // The ease rate rose to 0.005; the eased target jumped at once, the camera moved 0.5%.
    EXPECT_DOUBLE_EQ(cam.targetEased.x, 300);
    EXPECT_NEAR(cam.pos.x, 1.5, 1e-9);
    for (int i = 1; i < 20; ++i) CameraStep(cam, frame);
    EXPECT_NEAR(cam.lag, 0.1, 1e-12);
    for (int i = 0; i < 200; ++i) CameraStep(cam, frame);
    EXPECT_DOUBLE_EQ(cam.pos.x, 300);  // snapped once within 0.1
}

TEST(Camera, CamGoKeepsTheViewOnTheArtworkAndTheLowerBoundWinsOnAWideScreen) {
    CameraState cam = Desktop();
    CamGo(cam, 1218, 5000, -5000);
    EXPECT_DOUBLE_EQ(cam.target.x, 1218 - 1218 / 1.5);
    EXPECT_DOUBLE_EQ(cam.target.y, -(562.5 - 562.5 / 1.5));

    CameraState wide;  // no zoom range, a screen wider than the artwork
    CamGo(wide, 1500, -5000, 0);
    EXPECT_DOUBLE_EQ(wide.target.x, -1218 + 1500);
    EXPECT_DOUBLE_EQ(wide.target.y, 0);
}

TEST(Camera, AStoryBallMovesTheTargetOnlyOnceItLeavesTheCentralBand) {
    // Half height 562, dead zone 224: the band is ±(1218 − 224) across at zoom 1.5.
    const struct {
        double ballX;  // green layer; the camera layer is twice that
        double targetX;
    } cases[] = {
        {0, 0},
        {331, 0},            // 662 · 1.5 = 993 < 994: inside
        {332, 332 * 2 * 0.6},  // 996 > 994: the target leads the ball
        {-332, -332 * 2 * 0.6},
    };
    for (const auto& c : cases) {
        CameraState cam = Desktop();
        cam.zoomMult = 1;
        CameraFrame frame;
        frame.follow = true;
        frame.ball = {c.ballX, 0};
        CameraStep(cam, frame);
        EXPECT_DOUBLE_EQ(cam.target.x, c.targetX) << c.ballX;
        EXPECT_DOUBLE_EQ(cam.target.y, 0);
    }
}

TEST(Camera, APlatformWithoutAZoomRangeStillPlacesTheLayer) {
    // Its share of the range would be 0 / 0; the view stays fully zoomed in. At zoom 1 the
    // artwork's height fills the screen, so the camera cannot move up or down.
    CameraState cam;  // range 1..1
    CamGo(cam, 1000, 100, 50);
    CameraFrame frame;
    frame.halfWidth = 1000;
    CameraLayer layer;
    for (int i = 0; i < 300; ++i) layer = CameraStep(cam, frame);
    EXPECT_TRUE(std::isfinite(layer.position.x));
    EXPECT_NEAR(layer.position.x, -100, 1e-9);
    EXPECT_NEAR(layer.position.y, 0, 1e-9);
}

TEST(Camera, EdgePushGrowsTowardTheEdgesAndEasesOffAnOverStretchedArrow) {
    const struct {
        rt::Point finger;
        double arrow;
        rt::Point push;
    } cases[] = {
        {{0, 0}, 0, {0, 0}},
        {{1000, 0}, 0, {22, 0}},          // 218 from the right edge
        {{1218, -562.5}, 0, {215, -215}},  // at the corner: 240 less the margin of 25
        {{-1218, 0}, 200, {-129, 0}},      // 100 past the arrow's maximum: 0.6 of 215
    };
    for (const auto& c : cases) {
        const rt::Point p = EdgeDist(c.finger, 1218, 25, c.arrow, 100);
        EXPECT_EQ(p.x, c.push.x) << c.finger.x;
        EXPECT_EQ(p.y, c.push.y) << c.finger.y;
    }
}

TEST(Camera, TheTripsFollowLeadsTowardTheHoleByAtMostItsLimits) {
    EXPECT_DOUBLE_EQ(CameraAbstractX(0, 100), 50);
    EXPECT_DOUBLE_EQ(CameraAbstractX(0, 1000), 200);
    EXPECT_DOUBLE_EQ(CameraAbstractX(0, -1000), -200);
    EXPECT_DOUBLE_EQ(CameraAbstractY(0, 1000), 80);
    EXPECT_DOUBLE_EQ(CameraLag(0.098, 0.1, 0.005), 0.1);
}

}  // namespace
}  // namespace nf
