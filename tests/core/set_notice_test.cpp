// Notice dots: showing, setting and clearing a notice flag, the pop of a single piece of news,
// the dot's size on screen; relic touches and the profile page's opening size.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/global_record.h"
#include "core/pmanager.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "enums/menus.h"
#include "runtime/art/art_library.h"
#include "runtime/art/symbol.h"
#include "runtime/scene/clip.h"
#include "save_fixture.h"
#include "sound_fakes.h"

namespace nf {
namespace {

// Builds a stopped clip over a bare definition that has nothing but a frame count. The name
// matters because the Set calls receive only the parent and have to find the dot, its number or
// the relic from there.
std::shared_ptr<rt::Clip> Frames(int total, const std::string& name) {
    auto def = std::make_shared<rt::SymbolDef>();
    def->totalFrames = total;
    auto clip = std::make_shared<rt::Clip>(def);
    clip->setName(name);
    clip->stop();
    return clip;
}

// Builds a small tree for each test: holder_ contains the dot "notify" with four frames, and the
// dot contains "num" with ten. The overlay stands apart from that tree and receives the particles
// of a pop, so its children can be counted without the dot getting in the way.
class NoticeTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // Other suites of this program may have loaded the sprites already.
        if (!rt::ArtLibrary::shared().has("p_paintmark")) {
            ASSERT_TRUE(rt::ArtLibrary::shared().loadFile(NF_ASSET_DIR "/art/particles.json"));
        }
        PManager::Init();
        overlay_ = std::make_shared<rt::Container>();
        ShellState::overlay = overlay_;
        // The dot's scale depends on this shared value, so each test starts from 0, where the dot
        // measures 0.6 on screen.
        ShellState::screenRange = 0;
        holder_ = std::make_shared<rt::Container>();
        dot_ = Frames(4, "notify");
        num_ = Frames(10, "num");
        dot_->addChild(num_);
        holder_->addChild(dot_);
    }
    void TearDown() override {
        // Runs while the overlay is still set, because PManager's state is shared and particles
        // left alive would carry over into the next test.
        for (int i = 0; i < 100; ++i) PManager::update();  // every pop retired
        ShellState::overlay.reset();
        ShellState::screenRange = 0;
        // The profile page test installs a callback that refers to one of its local strings. That
        // string is gone by now, so the callback must not stay behind.
        ShellState::analyticsEvent = nullptr;
        SaveTest::TearDown();
    }
    // Counts particles, not pops: a single pop adds ten children.
    int Pops() const { return overlay_->numChildren(); }

    SoundRig rig_;
    std::shared_ptr<rt::Container> overlay_, holder_;
    std::shared_ptr<rt::Clip> dot_, num_;
};

TEST_F(NoticeTest, ShowSetAndClearAFlag) {
    struct Case {
        const char* key;
        int stored;     // the flag's value before the call
        int dotFrame;   // the dot's frame before the call
        // With -1 the call only shows what is stored. Another value is stored first when there is
        // a key, and is then shown.
        int value;
        bool pops;
        int storedAfter;
        bool visible;
        int frame, numFrame;
    };
    // The number's frame is the count plus one, since frames start at 1: a stored 2 shows frame 3,
    // and a set value of 4 shows frame 5. Clearing pops only when exactly one piece of news was
    // stored, so 1 to 0 pops and 3 to 0 does not.
    const Case cases[] = {
        {"nf_test", 3, Dot::newdot, 0, false, 0, false, Dot::newdot, 1},  // a count cleared: no pop
        {"nf_test", 1, Dot::newdot, 0, true, 0, false, Dot::newdot, 1},   // one piece of news: pops
        {"nf_test", 2, Dot::newdot, -1, false, 2, true, Dot::newdot, 3},  // shown with its count
        {"nf_test", 0, Dot::inprog, -1, false, 0, true, Dot::inprog, 1},  // progress dots stay
        {"nf_test", 0, Dot::currentprog, 0, false, 0, true, Dot::currentprog, 1},
        {"nf_test", 0, Dot::locked, -1, false, 0, false, Dot::locked, 1},
        {"nf_test", 0, Dot::newdot, 4, false, 4, true, Dot::newdot, 5},   // set
        {"", 1, Dot::newdot, -1, false, 1, false, Dot::newdot, 1},        // no key: hidden
        {"", 1, Dot::newdot, 1, false, 1, true, Dot::newdot, 2},          // no key: the count shows
        {"", 1, Dot::newdot, 0, false, 1, false, Dot::newdot, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored " + std::to_string(c.stored) + " value " + std::to_string(c.value));
        GlobalRecord::set("nf_test", c.stored);
        // A second flag that the call also resets, but only when it has a key and really writes a
        // value. Showing with -1 or calling without a key must leave it at 1.
        GlobalRecord::set("nf_fresh", 1);
        dot_->setVisible(true);
        dot_->gotoAndStop(c.dotFrame);
        num_->gotoAndStop(1);
        overlay_->removeChildren();
        rig_.sound.plays.clear();
        Data::dict.clear();

        Set::NoticeFlag(*holder_, c.key, c.value);

        EXPECT_EQ(Pops(), c.pops ? 10 : 0);
        EXPECT_EQ(rig_.sound.plays.size(), c.pops ? 1u : 0u);
        if (c.pops) {
            EXPECT_EQ(rig_.sound.plays[0].name, "snd_mouthpop");
        }
        EXPECT_EQ(GlobalRecord::integer("nf_test"), c.storedAfter);
        EXPECT_EQ(GlobalRecord::integer("nf_fresh"), (*c.key && c.value != -1) ? 0 : 1);
        EXPECT_EQ(dot_->visible(), c.visible);
        EXPECT_EQ(dot_->currentFrame(), c.frame);
        EXPECT_EQ(num_->currentFrame(), c.numFrame);
    }
}

TEST_F(NoticeTest, DotKeepsItsSizeOnScreen) {
    struct Case {
        double holderScale, screenRange, dotScale;
    };
    // The dot's scale is (0.6 + 0.8 × screenRange) / holderScale. For the third row that is (0.6 +
    // 0.4) / 0.5 = 2.0, and for the last 1.4 / 2 = 0.7.
    const Case cases[] = {{1, 0, 0.6}, {0.5, 0, 1.2}, {0.5, 0.5, 2.0}, {2, 1, 0.7}};
    auto outer = std::make_shared<rt::Container>();
    outer->addChild(holder_);
    for (const Case& c : cases) {
        holder_->setScale(c.holderScale);
        ShellState::screenRange = c.screenRange;
        // An empty key with a count of 1 shows the dot without touching the record.
        Set::NoticeFlag(*holder_, "", 1);
        EXPECT_NEAR(dot_->scaleX(), c.dotScale, 1e-12) << c.holderScale;
        EXPECT_NEAR(dot_->scaleX() * c.holderScale, 0.6 + 0.8 * c.screenRange, 1e-12);
    }
    rt::Container bare;  // a holder without a dot only stores the flag
    Set::NoticeFlag(bare, "nf_test", 2);
    EXPECT_EQ(GlobalRecord::integer("nf_test"), 2);
}

TEST_F(NoticeTest, DotFrameShowsTheFrame) {
    // Hidden first, so that the visibility checked below can only come from DotFrame.
    dot_->setVisible(false);
    Set::DotFrame(*holder_, Dot::inprog);
    EXPECT_TRUE(dot_->visible());
    EXPECT_EQ(dot_->currentFrame(), Dot::inprog);
}

TEST_F(NoticeTest, RelicTouchPlaysTheRelicFromFrameTwo) {
    auto relic = Frames(5, "relic");
    holder_->addChild(relic);
    Set::RelicTouch(0, *holder_);
    EXPECT_EQ(relic->currentFrame(), 2);
    EXPECT_TRUE(relic->isPlaying());
}

// SetupProfilePage accepts this type, defined only here, and reaches its non-virtual Initiate, so
// the call is resolved by the page's own type. The fake just records the arguments.
struct FakeProfilePage : rt::Container {
    void Initiate(bool white, bool buttons) {
        initiated = true;
        whitetext = white;
        buttonsvisible = buttons;
    }
    bool initiated = false, whitetext = false, buttonsvisible = false;
};

TEST_F(NoticeTest, ProfilePageGrowsIntoPlace) {
    std::string event;
    ShellState::analyticsEvent = [&event](std::string_view name) { event = name; };
    ShellState::screenRange = 1;
    FakeProfilePage page;
    Set::SetupProfilePage(page, true, false);
    // At screenRange 1 the target scale is 2.2 and the target y is -165 × 2.2 = -363. The page
    // itself starts at 85 percent of both, scale 1.87 and y -308.55, and keeps the targets in the
    // fields that the tweens read.
    EXPECT_DOUBLE_EQ(page.number("sctarg"), 2.2);
    EXPECT_DOUBLE_EQ(page.number("yptarg"), -165 * 2.2);
    EXPECT_DOUBLE_EQ(page.scaleX(), 2.2 * 0.85);
    EXPECT_DOUBLE_EQ(page.y(), -165 * 2.2 * 0.85);
    EXPECT_TRUE(page.initiated);
    EXPECT_TRUE(page.whitetext);
    EXPECT_FALSE(page.buttonsvisible);
    EXPECT_EQ(event, "InGame:Profile");
}

}  // namespace
}  // namespace nf
