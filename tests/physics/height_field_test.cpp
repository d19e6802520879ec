/*
 * Samples the shapes that give a zone its height and push (ramps, bowls, funnels, frustums,
 * spirals and platforms) and compares them with values worked out by hand. A factory builds a
 * HeightField from a zone's placement, and each sample returns e, the fraction of the zone's full
 * height, with the push fx, fy. atPoint takes a model point while at takes the offset from the
 * point to the zone, so their signs are opposite for a zone at the origin. The straight push is
 * 0.18 times height over slope length, which most expected numbers build on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/height_field.h"

namespace nf {
namespace {

constexpr double tol = 1e-4;

ZoneFrame at00(double rotation = 0, double sx = 1, double sy = 1) { return {0, 0, rotation, sx, sy}; }

// Each row samples one field at one model point (the zone stands at the origin).
struct Row {
    const char* what;
    HeightField field;
    double px, py;
    // e is 1 at the zone's full height or depth and 0 at floor level. It is not clamped: beyond
    // the foot of a slope it turns negative.
    double e, fx, fy;
};

void expectRows(const Row* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const Row& r = rows[i];
        const HeightSample s = r.field.atPoint(r.px, r.py);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the label
        // tells which one failed.
        EXPECT_NEAR(s.e, r.e, tol) << r.what;
        EXPECT_NEAR(s.fx, r.fx, tol) << r.what;
        EXPECT_NEAR(s.fy, r.fy, tol) << r.what;
    }
}

TEST(HeightField, RampsRiseAgainstTheirAxisAndPushDownhill) {
    const HeightField plain = HeightField::ramp(at00(), 100, 0, false, true);
    const HeightField turned = HeightField::ramp(at00(90), 100, 0, false, true);
    // The negative height makes a dip that runs down and up again within the one length. The push,
    // 0.18 * 15 / 100 = 0.027, changes sign at the middle so that both halves drive the ball to
    // the bottom.
    const HeightField trough = HeightField::ramp(at00(), -15, 0, true, true);
    // scaleY 2 stretches the length to 200, so a height of 60 pushes with 0.18 * 60 / 200 = 0.054,
    // and y = 100 is only halfway down.
    const HeightField longer = HeightField::ramp(at00(0, 1, 2), 60, 0, false, true);
    const Row rows[] = {
        {"plain: full height at the registration point", plain, 0, 0, 1, 0, 0.18},
        {"plain: halfway up", plain, 0, 50, 0.5, 0, 0.18},
        {"plain: floor level one length along", plain, 0, 100, 0, 0, 0.18},
        {"plain: beyond the foot", plain, 0, 150, -0.5, 0, 0.18},
        {"plain: across the axis changes nothing", plain, 40, 50, 0.5, 0, 0.18},
        {"rotation 90 runs down toward -x", turned, -50, 0, 0.5, -0.18, 0},
        {"trough: level at the near end", trough, 0, 0, 0, 0, 0.027},
        {"trough: deepest across the middle", trough, 0, 50, 1, 0, -0.027},
        {"trough: far half pushes back to the middle", trough, 0, 75, 0.5, 0, -0.027},
        {"trough: near half pushes on to the middle", trough, 0, 25, 0.5, 0, 0.027},
        {"scaleY 2 is 200 long", longer, 0, 100, 0.5, 0, 0.054},
    };
    expectRows(rows, std::size(rows));
}

TEST(HeightField, ProfilesBendTheFractionAndScaleThePush) {
    // Sampled halfway up a ramp of height 100 and length 100, whose straight push is 0.18.
    const struct {
        int fcurve;
        bool unsteep;
        // The gentled rows lie between the bent and the straight fraction: for curve 1, 0.683013
        // is the mean of 0.866025 and 0.5. For curve -1 the straight part weighs less: 0.6 *
        // 0.133975 + 0.4 * 0.5 = 0.280385.
        double e, factor;
    } cases[] = {
        {0, true, 0.5, 1},
        {1, false, 0.866025, 0.535898},
        {1, true, 0.683013, 0.950962},
        {-1, false, 0.133975, 0.535898},
        {-1, true, 0.280385, 0.841154},
        {2, true, 0.5, 2},
        {7, false, 0.5, 1},  // unknown curves are straight
    };
    for (const auto& c : cases) {
        const HeightSample s = HeightField::ramp(at00(), 100, c.fcurve, false, c.unsteep).atPoint(0, 50);
        EXPECT_NEAR(s.e, c.e, tol) << c.fcurve << " " << c.unsteep;
        EXPECT_NEAR(s.fy, 0.18 * c.factor, tol) << c.fcurve << " " << c.unsteep;
    }
    // The S-curve's push follows the sine of the bent fraction, not of the straight one: a quarter
    // up, e' = 0.146447 and the factor is 2·sin(26.36°) = 0.888.
    const HeightSample quarter = HeightField::ramp(at00(), 100, 2, false, false).atPoint(0, 75);
    // y = 75 is a straight fraction of 0.25, bent to (1 - cos 45°) / 2. Using 0.25 itself for the
    // push would give a factor of 2 * sin 45° = 1.414 instead.
    EXPECT_NEAR(quarter.e, 0.146447, tol);
    EXPECT_NEAR(quarter.fy, 0.18 * 0.888032, tol);
}

TEST(HeightField, BowlsMoundsAndFunnelsFollowTheDistanceFromTheCentre) {
    const HeightField bowl = HeightField::vortex(at00(), -20, 0, 0, false, false, 100);
    // The inner 70 units are flat, so the whole height is climbed in the outer 30: the push is
    // 0.18 * 40 / 30 = 0.24, and 85 is halfway along that slope.
    const HeightField ringed = HeightField::vortex(at00(), 40, 0, 0.7, false, false, 100);
    const HeightField rim = HeightField::vortex(at00(), 30, 0, 0, true, false, 100);
    // A radius of 200 with scaleY 0.5 works as 100, so this field must match the plain bowl at the
    // same point.
    const HeightField wide = HeightField::vortex(at00(0, 1, 0.5), -20, 0, 0, false, false, 200);
    // No radius is passed, and the samples fit one of 100. A dip and a raised funnel share the
    // same bent height, but only the raised one has its push reduced.
    const HeightField funnel = HeightField::wormhole(at00(), -100, 0, false);
    const HeightField raisedFunnel = HeightField::wormhole(at00(), 100, 0, false);
    const Row rows[] = {
        {"bowl: deepest at the centre, no push", bowl, 0, 0, 1, 0, 0},
        {"bowl: halfway out pulls toward the centre", bowl, 50, 0, 0.5, -0.036, 0},
        {"bowl: rim", bowl, 0, -100, 0, 0, 0.036},
        {"bowl: outside the rim", bowl, 0, 120, -0.2, 0, -0.036},
        {"inner 70% flat", ringed, 50, 0, 1, 0, 0},
        {"slope beyond the flat", ringed, 85, 0, 0.5, 0.24, 0},
        {"flipped: full height at the rim", rim, 0, 100, 1, 0, -0.054},
        {"flipped: floor at the centre", rim, 0, 0, 0, 0, 0},
        {"radius is scaleY times wide", wide, 50, 0, 0.5, -0.036, 0},
        {"funnel: throat", funnel, 0, 0, 1, 0, 0},
        {"funnel: dip keeps the straight push", funnel, 50, 0, 0.280385, -0.18, 0},
        {"funnel: raised is gentled", raisedFunnel, 50, 0, 0.280385, 0.18 * 0.841154, 0},
    };
    expectRows(rows, std::size(rows));
    EXPECT_NEAR(bowl.atPoint(1, 0).slopeDistance, 0.01, tol);  // the flat floor of the dip
}

TEST(HeightField, FrustumFacesMeetOnTheDiagonals) {
    // Half extents are 200 by 100, and the face is chosen by the larger share of them. At (150,
    // -40) that is x, 0.75 against 0.4, so e is 0.25 and the push 0.18 * 100 / 200 = 0.09.
    const HeightField wide = HeightField::pyramid(at00(0, 2, 1), 100, 0, 0, false);
    const HeightField plateau = HeightField::pyramid(at00(), 100, 0, 0.5, false);
    // The ridge puts full height halfway up the face, so each side climbs it within 50 units. That
    // doubles the push to 0.36 and reverses it inside the ridge.
    const HeightField ridged = HeightField::pyramid(at00(), 100, 2, 0, false);
    const Row rows[] = {
        {"x face: 150 aside and 40 up", wide, 150, -40, 0.25, 0.09, 0},
        {"y face: 50 aside and 80 up", wide, 50, -80, 0.2, 0, -0.18},
        {"plateau is flat", plateau, 20, 30, 1, 0, 0},
        {"face below the plateau", plateau, 0, 75, 0.5, 0, 0.36},
        {"ridge halfway up the face", ridged, 0, 50, 1, 0, 0},
        {"below the ridge", ridged, 0, 75, 0.5, 0, 0.36},
        {"above the ridge the push turns", ridged, 0, 25, 0.5, 0, -0.36},
    };
    expectRows(rows, std::size(rows));
}

TEST(HeightField, SpiralsRiseWithTheirTurn) {
    // The 90 leaves a quarter turn out of the climb, so the full height is spread over 270° and
    // each quarter turn changes e by a third. The sign selects the direction in which it rises.
    const HeightField down = HeightField::helix(at00(), 100, -1, 90);
    const HeightField up = HeightField::helix(at00(), 100, 1, 90);
    // Offsets (zone − point) named by the angle of the unmirrored offset from +y toward +x.
    const struct {
        const char* what;
        const HeightField& field;
        double dx, dy, e;
    } cases[] = {
        {"-1 at 0°", down, 0, 50, 2.0 / 3},  {"-1 at 90°", down, 50, 0, 1}, {"-1 at -90°", down, -50, 0, 1.0 / 3},
        {"+1 at -90°", up, -50, 0, 0},        {"+1 at 180°", up, 0, -50, 1}, {"+1 at 0°", up, 0, 50, 1.0 / 3},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.field.at(c.dx, c.dy).e, c.e, tol) << c.what;
    // The push runs round the hub, 0.05·fperc/distance in size, the same for both turns.
    for (const HeightField* f : {&down, &up}) {
        const HeightSample s = f->at(0, 50);
        // 0.05 * 100 / 50: the push weakens with distance from the hub and is at right angles to
        // the offset.
        EXPECT_NEAR(s.fx, 0.1, tol);
        EXPECT_NEAR(s.fy, 0, tol);
    }
}

TEST(HeightField, DegenerateZonesStayFinite) {
    // Each zone has a slope with nothing to divide by: a zero scale or radius, a plateau that
    // covers everything, or a spiral whose gap is the full circle. The sampled points include the
    // centre, where the distance is zero as well.
    const HeightField fields[] = {
        HeightField::ramp(at00(0, 1, 0), 100, 1, true, false),
        HeightField::vortex(at00(), 50, 1, 1, false, false, 100),  // all plateau
        HeightField::vortex(at00(0, 1, 0), -50, -1, 0, true, true, 100),
        HeightField::vortex(at00(), 50, 0, 0, false, false, 0),
        HeightField::pyramid(at00(0, 1, 0), 50, 2, 0, false),
        HeightField::pyramid(at00(0, 0, 1), 50, 1, 1, false),
        HeightField::helix(at00(), 100, 1, 360),
    };
    for (const HeightField& f : fields) {
        for (const auto& [px, py] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, -30.0}}) {
            const HeightSample s = f.atPoint(px, py);
            EXPECT_TRUE(std::isfinite(s.e) && std::isfinite(s.fx) && std::isfinite(s.fy)) << px << " " << py;
        }
    }
    // With the flat part reaching the rim, the height is exactly full and needs no tolerance.
    EXPECT_EQ(HeightField::vortex(at00(), 50, 0, 1, false, false, 100).atPoint(10, 0).e, 1);
    EXPECT_EQ(HeightField::platform().at(123, -45).e, 1);
}

}  // namespace
}  // namespace nf
