/*
 * Checks the reward rules through the global record, the queue of pending notices and the recorded
 * analytics events. An unlock writes its entry and may raise flags, send an event and queue a
 * notice; Reward::Update then shows queued notices one at a time against the fixture's clock.
 * Further tests cover what follows from ranks, relic sets and finished courses, and the texts
 * shown for a reward. Record and queue are shared static state, so tests with several cases clear
 * the queue between them.
 */
#include "scores/reward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/global_record.h"
#include "core/save_data.h"
#include "core/save_fixture.h"
#include "enums/enums.h"
#include "runtime/scene/container.h"
#include "runtime/text/text_field.h"

namespace nf {
namespace {

using Queued = Reward::Queued;

class RewardTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        SaveData::CreateSaveObjects();
        // Events and achievement calls are collected in members, so a test can compare the whole
        // sequence and not just the last one.
        ShellState::analyticsEvent = [this](std::string_view e) { events_.emplace_back(e); };
        Reward::hooks.achievementUnlocked = [this](int i) { achHook_.push_back(i); };
    }
    // Runs the notice pump until the queue and the screen are empty, one frame per 1/30 s, and
    // gives each notice shown with the time it came up.
    std::vector<std::pair<Queued, double>> pumpAll() {
        std::vector<std::pair<Queued, double>> shown;
        // 30 × 120 is 3600 frames, or two minutes, after which the loop gives up on a notice that
        // does not leave.
        for (int frame = 0; frame < 30 * 120 && (Reward::Showing() || !Reward::Pending().empty());
             ++frame) {
            // A notice is noted when the screen goes from empty to occupied, so there has to be an
            // update with nothing showing between two notices.
            const bool was = Reward::Showing() != nullptr;
            Reward::Update();
            // The notice is copied, because the pointer from Showing() is good only while it is on
            // screen. Its time is read before the clock moves on.
            if (!was && Reward::Showing()) shown.emplace_back(*Reward::Showing(), clockMs_);
            clockMs_ += 1000.0 / 30;
        }
        return shown;
    }
    std::vector<std::string> events_;
    std::vector<int> achHook_;
};

TEST_F(RewardTest, EachKindUnlocksItsEntryAndMarksItsKeys) {
    struct Case {
        const char* label;
        // The two flags are separate: the first queues a notice, the second raises the notice flag
        // and sends the event.
        bool (*unlock)(int, bool, bool);
        int index;
        const char* list;
        const char* fresh;
        const char* newKey;      // null: none
        const char* noticeFlag;  // null: none
        const char* event;
        int type;
    };
    const Case cases[] = {
        {"ach", Reward::Ach_Unlock, AchType::zipwire, "ach", "ach_fresh", "ach_new", "nf_ach",
         "Reward:Achievement:05", RewardType::ach},
        {"species", Reward::Species_Unlock, 13, "species", "species_fresh", "species_new",
         "nf_species", "Reward:Relic:13", RewardType::species},
        {"ballskin", Reward::Ballskin_Unlock, BSkin::dung, "ballskin", "ballskin_fresh", nullptr,
         "nf_ballskin", "Reward:Skin:04", RewardType::ballskin},
        {"arrowskin", Reward::Arrowskin_Unlock, ASkin::rings, "arrowskin", "arrowskin_fresh",
         nullptr, "nf_arrowskin", "Reward:Arrow:07", RewardType::arrowskin},
        {"modtype", Reward::Mod_Unlock, ModType::suddendeath, "modtype", "modtype_fresh",
         "modtype_new", "nf_modtype", "Reward:ModType:04", RewardType::modtype},
        {"course", Reward::Course_Unlock, CName::cage_par, "course_unlock", "course_unlock_fresh",
         "course_unlock_new", nullptr, "Reward:Course_Unlock:04", RewardType::course},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Reward::ClearQueue();
        events_.clear();
        // Starts the key at 1 so that the 0 expected below proves that the unlock wrote it.
        GlobalRecord::set(c.fresh, 1);
        EXPECT_TRUE(c.unlock(c.index, true, true));
        // An entry is -1 while locked and 0 once unlocked.
        EXPECT_EQ(GlobalRecord::entry(c.list, c.index), 0);
        EXPECT_EQ(GlobalRecord::integer(c.fresh), 0);
        if (c.newKey) {
            // The key holds the index of the newest reward, not a mere yes or no.
            EXPECT_EQ(GlobalRecord::integer(c.newKey), c.index);
        }
        if (c.noticeFlag) {
            EXPECT_EQ(GlobalRecord::integer(c.noticeFlag), 1);
        }
        EXPECT_EQ(events_, std::vector<std::string>{c.event});
        EXPECT_EQ(Reward::Pending(), (std::vector<Queued>{{c.index, c.type}}));

        // Once unlocked, nothing more happens.
        const rt::StoreValue before = global();
        // The whole record is compared before and after, so a stray write to any key would show.
        EXPECT_FALSE(c.unlock(c.index, true, true));
        EXPECT_EQ(global(), before);
        EXPECT_EQ(Reward::Pending().size(), 1u);
        // Nor for an index outside the list.
        EXPECT_FALSE(c.unlock(-1, true, true));
        EXPECT_FALSE(c.unlock(40, true, true));
        EXPECT_EQ(global(), before);
    }
    // The platform's achievement hook hears every attempt.
    EXPECT_EQ(achHook_, (std::vector<int>{AchType::zipwire, AchType::zipwire, -1, 40}));
}

TEST_F(RewardTest, QuietAndSilentUnlocks) {
    GlobalRecord::set("nf_abstractmenu", 0);
    // Without a queued notice, the flag and the event still come.
    EXPECT_TRUE(Reward::Ballskin_Unlock(BSkin::crystal, false, true));
    EXPECT_EQ(GlobalRecord::integer("nf_ballskin"), 1);
    // The other way round: the notice is queued, but the flag stays at 0 and no event is sent.
    EXPECT_TRUE(Reward::Mod_Unlock(ModType::shuffle, true, false));
    EXPECT_EQ(GlobalRecord::integer("nf_modtype"), 0);
    EXPECT_EQ(events_, std::vector<std::string>{"Reward:Skin:11"});
    EXPECT_EQ(Reward::Pending(), (std::vector<Queued>{{ModType::shuffle, RewardType::modtype}}));

    // A new trip always shows news on the trips entry; a story course never does.
    EXPECT_TRUE(Reward::Course_Unlock(CName::cage_par, false, false));
    // Both calls pass false twice, so the difference between 0 and 1 comes from the kind of course
    // alone.
    EXPECT_EQ(GlobalRecord::integer("nf_abstractmenu"), 0);
    EXPECT_TRUE(Reward::Course_Unlock(CName::mantle, false, false));
    EXPECT_EQ(GlobalRecord::integer("nf_abstractmenu"), 1);
}

TEST_F(RewardTest, TheSixthRelicOfALocationAlsoWinsItsArrowSkin) {
    struct Case {
        int location;
        int arrow;
    };
    for (const Case c : {Case{0, ASkin::waves}, Case{1, ASkin::fat}, Case{2, ASkin::argyle}}) {
        SCOPED_TRACE(c.location);
        Reward::ClearQueue();
        // A location owns six relics in a row: location 1 starts at 6 and ends with 11.
        const int first = c.location * 6;
        // The first five go without queueing, so the queue holds nothing but what the sixth adds.
        for (int i = first; i < first + 5; ++i) Reward::Species_Unlock(i, false, true);
        EXPECT_EQ(GlobalRecord::entry("arrowskin", c.arrow), -1);
        Reward::Species_Unlock(first + 5);
        EXPECT_EQ(GlobalRecord::entry("arrowskin", c.arrow), 0);
        // The relic comes before the arrow skin it wins, and the notices will show in that order.
        EXPECT_EQ(Reward::Pending(), (std::vector<Queued>{{first + 5, RewardType::species},
                                                          {c.arrow, RewardType::arrowskin}}));
    }
    // Silently, the set reward does not follow.
    Data::CleanUserSO();
    // The loop has already won the fat arrow skin and relics 6 to 11, so the record must be wiped
    // before they can be unlocked again.
    SaveData::CreateSaveObjects();
    for (int i = 6; i < 12; ++i) Reward::Species_Unlock(i, true, false);
    EXPECT_EQ(GlobalRecord::entry("arrowskin", ASkin::fat), -1);
    EXPECT_EQ(GlobalRecord::integer("nf_species"), 0);
}

TEST_F(RewardTest, ARiseOfSeveralRanksQueuesTheRankThenItsRewardsInOrder) {
    // Enough points to pass several ranks at once. One rank notice is queued, for the final rank
    // 5, and not one for each rank passed.
    SaveData::AddGlobalPoints(268400);
    EXPECT_EQ(GlobalRecord::integer("rank"), 5);
    const std::vector<Queued> expected{
        {5, RewardType::rank},
        {AchType::firstlevelup, RewardType::ach},
        {ASkin::vstripe, RewardType::arrowskin},
        {ASkin::polkadot, RewardType::arrowskin},
        {BSkin::pingpong, RewardType::ballskin},
        {BSkin::chromenomirror, RewardType::ballskin},
    };
    EXPECT_EQ(Reward::Pending(), expected);
    EXPECT_EQ(events_.front(), "Reward:Rank_Unlock:05");

    // Shown one at a time, oldest first, four seconds each.
    const auto shown = pumpAll();
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, expected[i]) << i;
        if (i > 0) {
            const double gap = shown[i].second - shown[i - 1].second;
            // A notice stays for four seconds, and up to 600 ms more, about 18 frames, may pass
            // while it leaves and the next one comes up.
            EXPECT_GT(gap, 4000) << i;
            EXPECT_LT(gap, 4600) << i;
        }
    }
}

TEST_F(RewardTest, RankEightUnlocksTheRelicCoursesAndRelicModeOnce) {
    GlobalRecord::set("nf_loc0", 0);
    GlobalRecord::set("nf_loc1", 0);
    GlobalRecord::set("nf_loc2", 0);
    // Leaves location 1 with its par course open and location 2 without, to set their news flags
    // apart below.
    Reward::Course_Unlock(CName::stairway_par, false, false);  // cage_par stays locked
    GlobalRecord::set("rank", 8);
    Reward::CheckRankRewards(true);
    // All three relic courses open, whether or not the par course of their location is open.
    for (const int relic : {CName::keep_relic, CName::stairway_relic, CName::cage_relic}) {
        EXPECT_EQ(GlobalRecord::entry("course_unlock", relic), 0) << relic;
    }
    EXPECT_TRUE(GlobalRecord::flag("relicmode_unlocked"));
    EXPECT_EQ(GlobalRecord::integer("nf_loc0"), 1);
    EXPECT_EQ(GlobalRecord::integer("nf_loc1"), 1);
    // The flag marks news only where the par course is open, so location 2 stays at 0.
    EXPECT_EQ(GlobalRecord::integer("nf_loc2"), 0);
    const std::vector<Queued> pending = Reward::Pending();
    // Relic mode is announced once and stands for the three courses, which queue no notices of
    // their own.
    EXPECT_EQ(std::count(pending.begin(), pending.end(), Queued{0, RewardType::relicmode}), 1);
    EXPECT_EQ(std::count_if(pending.begin(), pending.end(),
                            [](const Queued& q) { return q.type == RewardType::course; }),
              0);

    // Later, with cage_par unlocked, its relic course is no longer new: the flag stays.
    Reward::ClearQueue();
    Reward::Course_Unlock(CName::cage_par, false, false);
    // The second check finds everything unlocked, so it must change nothing and queue nothing.
    Reward::CheckRankRewards(true);
    EXPECT_EQ(GlobalRecord::integer("nf_loc2"), 0);
    EXPECT_TRUE(Reward::Pending().empty());
}

// The unlock chain: the registry's lookup and the unlocks a finished course queues agree with it.
TEST_F(RewardTest, TheUnlockChainOpensTheNextCoursesInOrder) {
    struct Case {
        int course;
        std::vector<int> unlocked;
    };
    // No course is the target of two rows. A second unlock of the same course would be refused and
    // leave the queue without it.
    const Case cases[] = {
        {CName::keep_par, {CName::stairway_par, CName::geometry}},
        {CName::keep_relic, {}},
        {CName::stairway_par, {CName::cage_par}},
        {CName::stairway_relic, {}},
        {CName::cage_par, {}},
        {CName::cage_relic, {}},
        {CName::geometry, {CName::colour}},
        {CName::colour, {CName::mantle}},
        {CName::mantle, {CName::tropical}},
        {CName::tropical, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course);
        EXPECT_EQ(Data::CoursesUnlockedBy(c.course), c.unlocked);
        // Drops the notices of the row before, so that the ids gathered below belong to this
        // course.
        Reward::ClearQueue();
        Reward::UnlockCourseFromCourse(c.course);
        std::vector<int> queued;
        for (const Queued& q : Reward::Pending()) queued.push_back(q.id);
        // Vectors compare in order, so the queue has to follow the sequence of the table as well
        // as its contents.
        EXPECT_EQ(queued, c.unlocked);
    }
}

TEST_F(RewardTest, UnlocksInOneFrameShowOneAfterAnotherAndAClearedQueueShowsNothingMore) {
    Reward::Ach_Unlock(AchType::lizard);
    Reward::Ach_Unlock(AchType::dancer);
    Reward::Ballskin_Unlock(BSkin::happy);
    // Unlocking alone shows nothing; that waits for the next update.
    EXPECT_EQ(Reward::Showing(), nullptr);
    Reward::Update();
    ASSERT_NE(Reward::Showing(), nullptr);
    EXPECT_EQ(*Reward::Showing(), (Queued{AchType::lizard, RewardType::ach}));
    // The notice on screen has left the queue, so two of three remain.
    EXPECT_EQ(Reward::Pending().size(), 2u);

    // The card on screen stays until its time is up, even when the queue is cleared.
    Reward::ClearQueue();
    // 3900 ms is still short of the four seconds.
    clockMs_ += 3900;
    Reward::Update();
    EXPECT_NE(Reward::Showing(), nullptr);
    // Ending it early, as the test page does.
    Reward::stopwatch_show = -10000000;
    // The time set far in the past ends the stay, but the exit still takes several updates.
    for (int i = 0; i < 30 && Reward::Showing(); ++i) Reward::Update();
    EXPECT_EQ(Reward::Showing(), nullptr);
    // One more update would bring up the next notice if the cleared queue still held one.
    Reward::Update();
    EXPECT_EQ(Reward::Showing(), nullptr);
}

TEST_F(RewardTest, DetailTitlesAreNumberedAndArabicPutsTheNumberAfter) {
    struct Case {
        const char* kind;
        int index;
        int lang;
        const char* title;
    };
    // The number is the index plus one, so relic 2 reads "3.". Achievements go by their listed
    // place instead: text 3 is number 1, and one that is not in the list gets 0. An index of -1
    // gives a single space.
    const Case cases[] = {
        {"spec", 2, Lang::en, "3.  l_spec_2_title"},
        {"spec", 2, Lang::ar, " .3l_spec_2_title"},
        {"mod", ModType::shuffle, Lang::de, "1.  l_mod_0_title"},
        // Achievements are numbered by their place in the profile's order.
        {"ach", AchType::firstlevelup, Lang::en, "1.  l_ach_3_title"},
        {"ach", AchType::pokedin, Lang::en, "25.  l_ach_20_title"},
        {"ach", AchType::temp27, Lang::en, "0.  l_ach_27_title"},
        {"skin", -1, Lang::en, " "},
    };
    for (const Case& c : cases) {
        // The language is read from the record at each call, so setting it here is enough to
        // change the order of number and title.
        GlobalRecord::set("langID", c.lang);
        EXPECT_EQ(Reward::DetailTitle(c.kind, c.index), c.title) << c.kind << c.index;
    }
}

TEST_F(RewardTest, DetailDescriptionsShowWonAchievementsAndUnlockHints) {
    struct Case {
        const char* kind;
        int index;
        const char* desc;
    };
    // The hint depends on how the item is won: by rank, by collecting, by trips or by a full set
    // of relics. The number after the colon is the rank or count to reach, and items without a
    // condition show their own description.
    const Case cases[] = {
        {"ach", AchType::lizard, "l_ach_1_desc"},
        {"skin", BSkin::orange, "l_skin_0_desc"},
        {"skin", BSkin::pingpong, "l_unlockatrank : 4"},
        {"skin", BSkin::goldball, "l_unlockatrank : 14"},
        {"skin", BSkin::pink, "l_collecthiddencolstrip : 1"},
        {"skin", BSkin::rainbow, "l_collecthiddencolstrip : 4"},
        {"skin", BSkin::dung, "l_50tripholes"},
        {"skin", BSkin::grumpy, "l_tripwithbomb : 1"},
        {"arrow", ASkin::plain, "l_arrow_0_desc"},
        {"arrow", ASkin::vstripe, "l_unlockatrank : 2"},
        {"arrow", ASkin::checkered, "l_completeunder14 : l_menu_title_loc0"},
        {"arrow", ASkin::fat, "l_recoverallrelicscourse : l_menu_title_loc1"},
        {"arrow", ASkin::rings, "l_completetrip : 4"},
        {"mod", ModType::shuffle, "l_unlockatrank : 11"},
        {"mod", ModType::bombball, "l_unlockatrank : 6"},
        {"spec", 4, "l_spec_4_desc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reward::DetailDesc(c.kind, c.index), c.desc) << c.kind << c.index;
    }
    // A hint stays once the item is won; a won achievement shows its "done" text.
    Reward::Ballskin_Unlock(BSkin::pingpong);
    Reward::Ach_Unlock(AchType::lizard);
    // The skin keeps its hint while the achievement changes text, though both have just been
    // unlocked.
    EXPECT_EQ(Reward::DetailDesc("skin", BSkin::pingpong), "l_unlockatrank : 4");
    EXPECT_EQ(Reward::DetailDesc("ach", AchType::lizard), "l_ach_1_done");
    // The raw lookup joins kind, index and part into a key and adds no number in front.
    EXPECT_EQ(Reward::GetDetailText("spec", 17, "title"), "l_spec_17_title");
}

// The profile, the location column and the trip panel write collectables' texts into their own
// fields: in the given colour, cached at the given scale on phones.
TEST_F(RewardTest, DetailsAreWrittenIntoFields) {
    const auto holder = std::make_shared<rt::Container>();
    const auto title = std::make_shared<rt::TextField>();
    const auto desc = std::make_shared<rt::TextField>();
    title->setName("title");
    desc->setName("desc");
    holder->addChild(title);
    holder->addChild(desc);
    // The fields are passed as plain pointers; the shared pointers here and in the holder keep
    // them alive.
    Reward::AddDetails_Title(title.get(), "spec", 2, 0x112233, 3);
    Reward::AddDetails_Desc(desc.get(), "arrow", ASkin::vstripe);
    EXPECT_EQ(title->text(), "3.  l_spec_2_title");
    // The colour is given without alpha and stored as fully opaque: 0x112233 becomes 0xFF112233.
    EXPECT_EQ(title->format().color, 0xFF112233u);
    EXPECT_DOUBLE_EQ(title->cacheScale(), 3);
    EXPECT_EQ(desc->text(), "l_unlockatrank : 2");
    // Without a colour and a scale, the text is dark grey and cached at scale 2.
    EXPECT_EQ(desc->format().color, 0xFF444444u);
    EXPECT_DOUBLE_EQ(desc->cacheScale(), 2);
    // Writing into the field used before shows that an index of -1 replaces the old text with a
    // space.
    Reward::AddDetails_Title(desc.get(), "ach", -1);
    EXPECT_EQ(desc->text(), " ");
}

}  // namespace
}  // namespace nf
