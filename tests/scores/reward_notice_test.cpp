/*
 * Unlocks rewards and reads the notice card that appears: its frame, its picture, its texts, its
 * place and its life from growing in to leaving. An unlock merely queues a notice; Reward::Update
 * brings the card up in the overlay and animates it on later calls. The art is loaded once for the
 * whole suite, while the saves, the overlay and the hook are set up anew for each test. A card has
 * to be gone before the next one is checked, as card() expects exactly one child in the overlay.
 */
#include "scores/reward_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/global_record.h"
#include "core/save_fixture.h"
#include "core/shell_state.h"
#include "enums/enums.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/container.h"
#include "runtime/text/text_field.h"

namespace nf {
namespace {

class RewardNoticeTest : public SaveTest {
protected:
    // Loading happens once and the result is kept in a static, because the per-test members do not
    // exist yet.
    static void SetUpTestSuite() {
        rt::ArtLibrary::shared().clear();
        artLoaded_ = rt::ArtLibrary::shared().loadFile(NF_ASSET_DIR "/art/reward_notice.json");
    }
    void SetUp() override {
        SaveTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so missing art shows up as
        // the loader's errors and not as a null card.
        ASSERT_TRUE(artLoaded_) << ::testing::PrintToString(rt::ArtLibrary::shared().errors());
        SaveData::CreateSaveObjects();
        overlay_ = std::make_shared<rt::Container>();
        // The card is added to this layer, so it must be set before the first Update.
        ShellState::overlay = overlay_;
        // The callback holds this fixture's pointer, so it must not be called after the test
        // object is gone.
        Reward::hooks.noticeShown = [this](int type, int id, double x, double y) {
            shown_.push_back({type, id, x, y});
        };
    }
    void TearDown() override {
        Reward::Init();  // lets any card go before the layer
        SaveTest::TearDown();
    }

    // Gives null for an empty overlay and also for two or more children, so a card left over from
    // before fails the test too.
    std::shared_ptr<rt::Clip> card() const {
        return overlay_->numChildren() == 1
                   ? std::dynamic_pointer_cast<rt::Clip>(overlay_->childAt(0))
                   : nullptr;
    }
    static int frameAt(const rt::Clip& card, std::string_view path) {
        const auto clip = std::dynamic_pointer_cast<rt::Clip>(card.find(path));
        // Frames start at 1, so 0 tells a missing part from one on its first frame.
        return clip ? clip->currentFrame() : 0;
    }
    static std::string textAt(const rt::Clip& card, std::string_view path) {
        const auto field = std::dynamic_pointer_cast<rt::TextField>(card.find(path));
        return field ? field->text() : "(none)";
    }

    struct Shown {
        int type, id;
        double x, y;
    };
    static inline bool artLoaded_ = false;
    std::shared_ptr<rt::Container> overlay_;
    std::vector<Shown> shown_;
};

TEST_F(RewardNoticeTest, EachKindShowsItsCardPictureAndTexts) {
    // A best share of 1.0 makes relic 7 gold, which its case expects as skin frame 2.
    GlobalRecord::setEntry("bestrelic", 7, 1.0);
    struct Case {
        const char* label;
        std::function<void()> unlock;
        int cardFrame;
        int skinFrame;
        const char* child;  // picture child of the skin, "" none
        int childFrame;
        const char* title;
        const char* desc;
    };
    // A skinFrame of 0 or an empty child means that the case has nothing to check there. The rank
    // case clears the queue between its two calls, so just what the second call queues is left to
    // show.
    const Case cases[] = {
        {"course", [] { Reward::Course_Unlock(CName::mantle); }, 1, BType::location, "location", 9,
         "l_unlocked : l_trip3", "l_newcourseavailable"},
        {"story course", [] { Reward::Course_Unlock(CName::cage_par); }, 1, BType::location,
         "location", 5, "l_unlocked : l_menu_title_loc2", "l_newcourseavailable"},
        {"achievement", [] { Reward::Ach_Unlock(AchType::zipwire); }, 1, BType::achieve, "gfx", 6,
         "4.  l_ach_5_title", "l_ach_5_done"},
        {"gold relic", [] { Reward::Species_Unlock(7); }, 1, BType::relic, "relic.skin", 2,
         "8.  l_spec_7_title", "l_spec_7_desc"},
        {"ball skin", [] { Reward::Ballskin_Unlock(BSkin::cheese); }, 1, BType::cheese, "", 0,
         "l_unlocked : l_skin_5_title", "l_equipinprofile"},
        {"arrow skin", [] { Reward::Arrowskin_Unlock(ASkin::rings); }, 1, BType::arrow, "arrow", 8,
         "l_unlocked : l_arrow_7_title", "l_equipinprofile"},
        {"modifier", [] { Reward::Mod_Unlock(ModType::bombball); }, 1, BType::modifier, "mod.icon",
         25, "l_unlocked : l_mod_2_title", "l_activateatstart"},
        {"rank",
         [] {
             GlobalRecord::set("rank", 3);
             Reward::Rank_Unlock(3, true, false);
             Reward::ClearQueue();
             Reward::Rank_Unlock(3, true, false);
         },
         2, 0, "", 0, "l_levelup : l_rank  3", "l_rank3"},
        {"relic mode", [] { Reward::RelicMode_Unlock(0); }, 3, 0, "", 0, "l_unlocked : l_relicmode",
         "l_playinnewmode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.unlock();
        // A single update is enough to bring up the waiting card.
        Reward::Update();
        const std::shared_ptr<rt::Clip> shownCard = card();
        ASSERT_NE(shownCard, nullptr);
        EXPECT_TRUE(shownCard->visible());
        EXPECT_EQ(shownCard->currentFrame(), c.cardFrame);
        if (c.skinFrame) {
            EXPECT_EQ(frameAt(*shownCard, "cup.pocketball.skin"), c.skinFrame);
        }
        // Tests the first character, which is the terminator for an empty string.
        if (*c.child) {
            EXPECT_EQ(frameAt(*shownCard, std::string("cup.pocketball.skin.") + c.child),
                      c.childFrame);
        }
        EXPECT_EQ(textAt(*shownCard, "bubble.title"), c.title);
        EXPECT_EQ(textAt(*shownCard, "bubble.desc"), c.desc);
        // Ends it before the next case.
        Reward::stopwatch_show = -10000000;
        // Running out of time only starts the card's exit, which takes further updates. The limit
        // of 40 keeps a card that stays from hanging the test.
        for (int i = 0; i < 40 && Reward::Showing(); ++i) Reward::Update();
        EXPECT_EQ(overlay_->numChildren(), 0);
    }
}

TEST_F(RewardNoticeTest, TheCardGrowsInTheCornerAndLeavesWhenItsTimeIsUp) {
    Reward::Mod_Unlock(ModType::shuffle);
    Reward::Update();
    const std::shared_ptr<rt::Clip> shownCard = card();
    ASSERT_NE(shownCard, nullptr);
    // The card starts at a tenth of its size on the update that creates it.
    EXPECT_DOUBLE_EQ(shownCard->scaleX(), 0.1);
    EXPECT_EQ(frameAt(*shownCard, "cup.pocketball.skin.mod"), 1);
    EXPECT_FALSE(shownCard->find("cup.pocketball.skin.mod.icon.buttonBG")->visible());
    // Bottom-left of the overlay, whose origin is the screen centre.
    EXPECT_DOUBLE_EQ(shownCard->x(), -2436.0 / 2 + 150);
    // The corner comes to x = -1218 + 150 = -1068 and y = 562.5 - 150 = 412.5.
    EXPECT_DOUBLE_EQ(shownCard->y(), 1125.0 / 2 - 150);
    // The hook must be called once for the card, with the same position the card has.
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].type, RewardType::modtype);
    EXPECT_DOUBLE_EQ(shown_[0].x, shownCard->x());

    // clockMs_ stands still here, so the growth goes by the number of updates and not by time.
    for (int i = 0; i < 30; ++i) Reward::Update();
    EXPECT_DOUBLE_EQ(shownCard->scaleX(), 1.0);
    // One millisecond past the four seconds a card stays up.
    clockMs_ += 4001;
    for (int i = 0; i < 40 && card(); ++i) Reward::Update();
    // Both the layer and Reward must have let go of the card.
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(Reward::Showing(), nullptr);
}

}  // namespace
}  // namespace nf
