#include "course/course.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pmanager.h"
#include "course/course_maker.h"
#include "enums/courses.h"
#include "enums/particles.h"
#include "runtime/draw/bitmap.h"
#include "runtime/draw/shape.h"
#include "shell/shell_fixture.h"

namespace nf {
namespace {

// A shell past its start gate with a course on the plain green (its artwork is a stand-in).
class GreenView : public ::testing::Test {
protected:
    GreenView() : run(rt::makeMemoryStores()) {
        main.makers.course = CourseMaker(nullptr, nullptr);
        run.RunTo(279);
        main.CourseAdd(CName::stairway_par, 0);
        course = dynamic_cast<Course*>(main.course.get());
    }

    // Shows only floor n of the visible green, with a red dot drawn on it at model (x, y).
    std::shared_ptr<rt::Shape> DotOnFloor(int n, double x, double y) {
        for (int k = 1; k <= 9; ++k) {
            for (const std::string& layer : {"l" + std::to_string(k), "l" + std::to_string(k) + "b"})
                if (auto l = course->visgreens->childByName(layer)) l->setVisible(k == n);
        }
        auto dot = std::make_shared<rt::Shape>();
        dot->graphics().beginFill(0xFF0000);
        dot->graphics().drawCircle(x, y, 3);
        dot->graphics().endFill();
        course->visgreens->descendantNamed<rt::Container>("l" + std::to_string(n) + ".mov")->addChild(dot);
        return dot;
    }

    // The centre of the red pixels within 40 of `near` on a render of the whole stage.
    static rt::Point RedCentre(const rt::DisplayObject& root, rt::Point near) {
        rt::BitmapData shot(2436, 1125, 0xFF000000);
        shot.draw(root, rt::Matrix::identity());
        double sx = 0, sy = 0;
        int count = 0;
        for (int y = int(near.y) - 40; y <= int(near.y) + 40; ++y) {
            for (int x = int(near.x) - 40; x <= int(near.x) + 40; ++x) {
                const uint32_t c = shot.getPixel32(x, y);
                if (((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 60) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++count;
                }
            }
        }
        return count ? rt::Point{sx / count, sy / count} : rt::Point{-1e9, -1e9};
    }

    ShellRun run;
    Main& main = run.main();
    Course* course = nullptr;
};

TEST_F(GreenView, AModelPointOnFloorNIsDrawnOnTheVisibleFloorN) {
    ASSERT_NE(course, nullptr);
    ASSERT_TRUE(course->visgreens->visible());
    course->uicont->setVisible(false);
    const struct {
        int floor;
        double x, y;
        double greenZoom, xscreen, yscreen;
        double camZoom, camX, camY;
    } cases[] = {
        {1, 0, 0, 2, 0, 0, 1, 0, 0},
        {4, 40, -25, 2, 0, 130, 1.2, 0, -100},
        {9, -30, 20, 1.6, -20, 40, 1.5, 150, 60},
        {2, 60, 10, 2.4, 10, -30, 2.4, -300, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        course->VisGreenUpdateAll();
        course->green_zoom = c.greenZoom;
        course->green_xscreen = c.xscreen;
        course->green_yscreen = c.yscreen;
        course->visgreens->setScale(c.greenZoom);
        course->VisGreenPosition(*course->visgreens);
        course->camzoom_adjusted = c.camZoom;
        course->camera->setScale(c.camZoom);
        course->camera->setPosition(c.camX, c.camY);
        auto dot = DotOnFloor(c.floor, c.x, c.y);

        rt::Shape where;
        course->ModelToUI(where, c.x, c.y, 100.0 * c.floor);
        const rt::Point expected = course->camera->parent()->localToGlobal({where.x(), where.y()});
        const rt::Point drawn = RedCentre(course->root(), expected);
        EXPECT_NEAR(drawn.x, expected.x, 1.5);
        EXPECT_NEAR(drawn.y, expected.y, 1.5);
        dot->parent()->removeChild(*dot);
    }
}

TEST_F(GreenView, APlaceBeyondTheLastHoleShowsTheLastHolesGreen) {
    ASSERT_NE(course, nullptr);
    course->current_hole = 17;
    course->VisGreenUpdateAll();
    const rt::Point last{course->green_xscreen, course->green_yscreen};
    const double lastZoom = course->green_zoom;
    course->current_hole = 18;  // the course's end
    course->VisGreenUpdateAll();
    EXPECT_DOUBLE_EQ(course->green_xscreen, last.x);
    EXPECT_DOUBLE_EQ(course->green_yscreen, last.y);
    EXPECT_DOUBLE_EQ(course->green_zoom, lastZoom);
}

TEST_F(GreenView, TheSkyShowsExactlyUnderThePlainGreen) {
    // Courses opened one after another on the same shell, so each case starts from the last
    // case's sky: a hole with artwork hides it, the plain green shows it again.
    const struct {
        int id, hole;
        bool sky;
    } cases[] = {
        {CName::keep_par, 0, false},       // the keep's holes have their artwork
        {CName::stairway_par, 0, true},    // a location whose artwork is a stand-in
        {CName::keep_relic, 6, false},
        {CName::stairway_relic, 2, true},
        {CName::geometry, 3, false},       // trips always have their artwork
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("course " + std::to_string(c.id) + " hole " + std::to_string(c.hole));
        main.CourseAdd(c.id, c.hole);
        auto* opened = dynamic_cast<Course*>(main.course.get());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(main.Sky().visible(), c.sky);
        EXPECT_EQ(opened->visgreens->visible(), c.sky);
    }
}


TEST_F(GreenView, TheArtworksLayersAreKeptAsPicturesButNotTheBallParticlesOrFarReachingOnes) {
    main.CourseAdd(CName::keep_par, 0);
    auto* keep = dynamic_cast<Course*>(main.course.get());
    ASSERT_NE(keep, nullptr);
    ASSERT_TRUE(keep->animation->visible());
    // What a hole's section and its machinery put into the artwork after the hole was set up.
    const auto layer = [](double w, double h) {
        auto shape = std::make_shared<rt::Shape>();
        shape->graphics().beginFill(0x336633);
        shape->graphics().drawRect(0, 0, w, h);
        shape->graphics().endFill();
        return shape;
    };
    const auto scenery = layer(600, 400);
    const auto wide = layer(5000, 300);   // more than twice the artwork's 2436 across
    const auto tall = layer(300, 2400);   // more than twice its 1125 down
    const auto nearly = layer(4800, 2200);  // just inside both
    for (const auto& l : {scenery, wide, tall, nearly}) keep->animation->addChild(l);
    keep->animation->addChild(keep->ballobjects);  // the machinery puts the ball between layers
    const Particle* leaf = PManager::add(*keep->animation, PType::leaf, 1, {0, 0});
    ASSERT_NE(leaf, nullptr);

    keep->CacheArtworkLayers();
    EXPECT_TRUE(scenery->cacheAsBitmap());
    EXPECT_TRUE(nearly->cacheAsBitmap());
    EXPECT_FALSE(wide->cacheAsBitmap());
    EXPECT_FALSE(tall->cacheAsBitmap());
    EXPECT_FALSE(keep->ballobjects->cacheAsBitmap());
    EXPECT_FALSE(leaf->sprite->cacheAsBitmap());
    EXPECT_FALSE(keep->animation->childByName("ballfront")->cacheAsBitmap());

    // A frame of play does the same for a layer that comes in later.
    const auto later = layer(200, 200);
    keep->animation->addChild(later);
    keep->Update();
    EXPECT_TRUE(later->cacheAsBitmap());
}

}  // namespace
}  // namespace nf
