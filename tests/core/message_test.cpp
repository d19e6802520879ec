/*
 * Checks the message balloon: where it lands, how its arrow is set, which tips it remembers and
 * what dismissing it sets off. Show fills and places the balloon and may stack a tip, ShowStackTip
 * replays from that stack, and FinishTip hides the balloon. The fixture registers the course and
 * the tip fill in ShellState, through which they reach the balloon. Results are read from the
 * scene tree, the stack and the sounds that SoundRig records.
 */
#include "core/message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data.h"
#include "core/shell_state.h"
#include "core/sound_fakes.h"
#include "enums/menus.h"
#include "runtime/art/art_library.h"
#include "runtime/text/text_field.h"
#include "save_fixture.h"

namespace nf {
namespace {

// Screen of 2436 × 1125 with the overlay layer's origin at its centre; the overlay at scale 0.8.
class MessageTest : public SaveTest {
protected:
    // The art library is shared by the whole program, so the file is loaded here just when no
    // other suite has brought in the overlay.
    static void SetUpTestSuite() {
        if (!rt::ArtLibrary::shared().has("MessageOverlay")) {
            ASSERT_TRUE(rt::ArtLibrary::shared().loadFile(NF_ASSET_DIR "/art/message.json"));
        }
    }
    // The balloon and its target are siblings in the layer, so their positions compare directly.
    // The tip fill starts stopped and hidden, so a test that finds it playing knows a dismissal
    // started it.
    void SetUp() override {
        SaveTest::SetUp();
        sound = std::make_unique<SoundRig>();
        ShellState::screen = {};
        layer->setPosition(1218, 562.5);
        stage->addChild(layer);
        layer->addChild(message);
        layer->addChild(target);
        tipfill->stop();
        tipfill->setVisible(false);
        ShellState::course = course;
        ShellState::tipfill = tipfill;
    }
    // ShellState is static and outlives the test, so the clips are let go here.
    void TearDown() override {
        ShellState::course.reset();
        ShellState::tipfill.reset();
        SaveTest::TearDown();
    }
    // Looked up again on each call: Show replaces the balloon, so an arrow kept from before could
    // be the old one.
    rt::DisplayObject& Arrow() const { return *message->messageTab()->childByName("arrow"); }
    std::string Title() const { return message->messageTab()->childAs<rt::TextField>("title")->text(); }
    // Shows a tutorial tip titled `title` at the target.
    void Tip(const std::string& title) { message->Show(Icon::tutorial, title, title + " text", target.get()); }

    std::unique_ptr<SoundRig> sound;
    std::shared_ptr<rt::Clip> stage = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Clip> layer = std::make_shared<rt::Clip>();
    // Built with the fixture, thus before SetUp runs. The argument 0 gives the target scale of 0.8
    // that the numbers below rest on.
    std::shared_ptr<Message> message = Message::Make(0);
    std::shared_ptr<rt::Clip> target = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Clip> course = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Clip> tipfill = std::make_shared<rt::Clip>();
};

TEST_F(MessageTest, StartsHiddenAtItsScreenScale) {
    EXPECT_FALSE(message->visible());
    EXPECT_DOUBLE_EQ(message->number("sctarg"), 0.8);
    EXPECT_DOUBLE_EQ(Message::Make(1)->number("sctarg"), 1.5);
}

TEST_F(MessageTest, ABalloonBelowAboveOrBesideItsTarget) {
    struct Case {
        double dir;
        bool arrow;
        double arrowY, arrowScaleY;
    };
    // With the target at y -50 the balloon lands at 50, -150 and -50. The last case follows the
    // flipped arrow, so it also shows that -74 and 1 come back.
    const Case cases[] = {{1, true, -74, 1}, {-1, true, 74, -1}, {0, false, -74, 1}};
    for (const Case& c : cases) {
        target->setPosition(100, -50);
        message->Show(Icon::warning, "Look", "Over here", target.get(), std::nullopt, c.dir);
        EXPECT_TRUE(message->visible());
        EXPECT_TRUE(message->hole_message_shown);
        EXPECT_DOUBLE_EQ(message->scaleX(), 0.4) << "grows from half its target scale";
        EXPECT_DOUBLE_EQ(message->x(), 100);
        EXPECT_DOUBLE_EQ(message->y(), -50 + 100 * c.dir) << "dir " << c.dir;
        EXPECT_DOUBLE_EQ(message->number("yptarg"), message->y());
        EXPECT_EQ(Arrow().visible(), c.arrow) << "dir " << c.dir;
        EXPECT_DOUBLE_EQ(Arrow().y(), c.arrowY) << "dir " << c.dir;
        EXPECT_DOUBLE_EQ(Arrow().scaleY(), c.arrowScaleY) << "dir " << c.dir;
        EXPECT_DOUBLE_EQ(Arrow().x(), 0);
    }
    EXPECT_EQ(message->numChildren(), 1) << "each balloon replaces the last";
}

TEST_F(MessageTest, IconTitleAndTextWithTheSound) {
    // With no target, the point places the balloon. The sound rig is new for this test, so the
    // single recorded play belongs to this Show.
    message->Show(Icon::warning, "Careful", "Mind the gap", nullptr, rt::Point{0, 0});
    const auto icon = message->messageTab()->childAs<rt::Clip>("icon");
    EXPECT_EQ(icon->currentFrame(), Icon::warning);
    EXPECT_FALSE(icon->childByName("buttonBG")->visible());
    EXPECT_EQ(Title(), "Careful");
    EXPECT_EQ(message->messageTab()->childAs<rt::TextField>("desc")->text(), "Mind the gap");
    ASSERT_EQ(sound->sound.plays.size(), 1u);
    EXPECT_EQ(sound->sound.plays[0].name, "hover1");
    EXPECT_DOUBLE_EQ(sound->sound.plays[0].volume, 0.7);
    EXPECT_FALSE(Arrow().visible()) << "a balloon at a point has no arrow";
}

TEST_F(MessageTest, HeldOnScreenWithItsArrowTurnedToTheTarget) {
    // Margins at scale 0.8: 56.25 + 196 across, 56.25 + 59 down, in screen units.
    struct Case {
        double targetX;
        double keptX;  // overlay layer units
        double arrowX;
    };
    // The left limit is 252.25 - 1218 = -965.75. A target at -1200 lies 234.25 beyond it and sends
    // the arrow to -110; one at -980 lies 14.25 beyond and leaves the arrow centred; one at -940
    // needs no hold.
    const Case cases[] = {{-1200, 252.25 - 1218, -110}, {1200, 2436 - 252.25 - 1218, 110}, {-940, -940, 0},
                          {-980, 252.25 - 1218, 0}};
    for (const Case& c : cases) {
        target->setPosition(c.targetX, 0);
        message->Show(Icon::warning, "Edge", "text", target.get());
        EXPECT_DOUBLE_EQ(message->x(), c.keptX) << "target at " << c.targetX;
        EXPECT_DOUBLE_EQ(Arrow().x(), c.arrowX) << "target at " << c.targetX;
    }
    message->Show(Icon::warning, "Low", "text", nullptr, rt::Point{0, 600});
    EXPECT_DOUBLE_EQ(message->y(), 1125 - 115.25 - 562.5);
}

TEST_F(MessageTest, OnlyTutorialTipsOnAVisibleCourseAreStackedOnce) {
    struct Case {
        const char* what;
        int icon;
        bool courseExists;
        bool courseVisible;
        std::size_t stacked;
    };
    const Case cases[] = {
        {"tutorial on a course", Icon::tutorial, true, true, 1},
        {"other icon", Icon::warning, true, true, 0},
        {"course hidden", Icon::tutorial, true, false, 0},
        {"no course (menus, scores)", Icon::tutorial, false, true, 0},
    };
    for (const Case& c : cases) {
        message->ClearStack();
        course->setVisible(c.courseVisible);
        if (c.courseExists) {
            ShellState::course = course;
        } else {
            ShellState::course.reset();
        }
        // The same tip is shown twice, so a count of 1 proves that the repeat was not stacked.
        for (int i = 0; i < 2; ++i) message->Show(c.icon, "Putting", "Drag back", target.get());
        EXPECT_EQ(message->tipstack.size(), c.stacked) << c.what;
    }
}

TEST_F(MessageTest, TheTipButtonStepsBackThroughTheStackAndWraps) {
    Tip("One");
    Tip("Two");
    Tip("Three");
    EXPECT_EQ(message->tipCurrent(), 2);
    // The first press shows the newest tip and steps back afterwards: indices 2, 1, 0, then round
    // to 2 and 1.
    for (const char* expected : {"Three", "Two", "One", "Three", "Two"}) {
        message->ShowStackTip(*target);
        EXPECT_EQ(Title(), expected);
        EXPECT_FALSE(Arrow().visible()) << "a replay has no arrow";
    }
    EXPECT_EQ(message->tipstack.size(), 3u) << "replays are not stacked again";
    EXPECT_EQ(message->tipstack[0].str2, "One text");
}

TEST_F(MessageTest, DismissingANewTipPlaysTheTipFillAReplayDoesNot) {
    struct Case {
        const char* what;
        bool replay;
        bool courseExists;
        bool fills;
    };
    // The tip fill stays registered in the last case, so it is the lack of a course that keeps it
    // still.
    const Case cases[] = {
        {"new tip on a course", false, true, true},
        {"replayed tip", true, true, false},
        {"new message without a course", false, false, false},
    };
    for (const Case& c : cases) {
        tipfill->stop();
        tipfill->setVisible(false);
        if (c.courseExists) {
            ShellState::course = course;
        } else {
            ShellState::course.reset();
        }
        Tip("Putting");
        if (c.replay) message->ShowStackTip(*target);
        message->FinishTip();
        EXPECT_FALSE(message->visible()) << c.what;
        EXPECT_EQ(tipfill->visible(), c.fills) << c.what;
        EXPECT_EQ(tipfill->isPlaying(), c.fills) << c.what;
    }
}

TEST_F(MessageTest, AClearedStackShowsNothing) {
    Tip("One");
    // Dismissed first, since the tip's balloon would otherwise still be visible at the last check.
    message->FinishTip();
    message->ClearStack();
    EXPECT_EQ(message->tipCurrent(), -1);
    message->ShowStackTip(*target);
    EXPECT_FALSE(message->visible());
}

}  // namespace
}  // namespace nf
