/*
 * Feeds made-up times to the pacer and checks the start it returns for the next frame.
 */
#include "runtime/app/frame_pacer.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(FramePacer, FramesStartOnAFixedGridWhateverEachFrameTook) {
    FramePacer pacer(100, 1000);
    EXPECT_EQ(pacer.nextStart(1010), 1100u);
    EXPECT_EQ(pacer.nextStart(1190), 1200u);
    EXPECT_EQ(pacer.nextStart(1250), 1300u) << "a slow frame does not push the grid";
    EXPECT_EQ(pacer.nextStart(1350), 1400u) << "a late frame starts at once and the grid holds";
    EXPECT_EQ(pacer.nextStart(1401), 1500u);
}

TEST(FramePacer, AFrameFarBehindStartsANewGridInsteadOfABurst) {
    FramePacer pacer(100, 0);
    EXPECT_EQ(pacer.nextStart(50), 100u);
    // The next grid point was 200, far behind 5000, so the frame starts now and 5000 becomes the
    // new origin, giving 5100 next.
    EXPECT_EQ(pacer.nextStart(5000), 5000u);
    EXPECT_EQ(pacer.nextStart(5020), 5100u);
}

}  // namespace
}  // namespace rt
