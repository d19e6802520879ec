#pragma once
// Everything the player earns is unlocked here: achievements, relics (stored as species), ball
// skins, arrow skins, trip modifiers, courses, relic mode and ranks. An unlock changes the global
// record at once and, unless the caller asks otherwise, queues a notice card; cards show one at a
// time, oldest first, for four seconds each, over whatever screen is up.

#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "enums/collections.h"

namespace rt {
class TextField;
}

namespace nf {

class Reward {
public:
    using Queued = RewardQueued;

    // A reward of reaching a rank. The relic-mode row stands for the relic courses and relic mode.
    struct RankReward {
        int rank;
        int type;  // RewardType
        int index;
    };
    static constexpr RankReward rankRewards[] = {
        {2, RewardType::ach, AchType::firstlevelup},
        {2, RewardType::arrowskin, ASkin::vstripe},
        {3, RewardType::arrowskin, ASkin::polkadot},
        {4, RewardType::ballskin, BSkin::pingpong},
        {5, RewardType::ballskin, BSkin::chromenomirror},
        {6, RewardType::modtype, ModType::bombball},
        {7, RewardType::modtype, ModType::restartoverpar},
        {8, RewardType::relicmode, 0},
        {9, RewardType::ballskin, BSkin::cheese},
        {10, RewardType::modtype, ModType::suddendeath},
        {11, RewardType::modtype, ModType::shuffle},
        {12, RewardType::modtype, ModType::crazyball},
        {13, RewardType::ballskin, BSkin::electro},
        {14, RewardType::ballskin, BSkin::goldball},
    };

    static inline auto& hooks = gameState.reward.hooks;
    // Time the card on screen was shown, on the platform clock. Setting it far into the past ends
    // the card on the next update.
    static inline auto& stopwatch_show = gameState.reward.stopwatch_show;
    static constexpr double showMs = 4000;

    // Serves the save's and the registry's unlock hooks (SaveHooks): rank rises, the quiet
    // defaults of a new record, the course chain and the relic courses. Before the save opens.
    static void Connect();

    // Creates the service once the screen metrics exist: the card's full scale grows with the
    // screen. Cards show in the shell's overlay layer; without one, notices are timed and
    // retired without a card.
    static void Init();

    // Unlock item `index` of its list. True when it was locked and is now unlocked; false when it
    // was already unlocked or lies outside the list, and then nothing changes. queue false: no
    // card. report false: no notice flag, no analytics event and, for relics, no set reward.
    static bool Ach_Unlock(int index, bool queue = true, bool report = true);
    static bool Species_Unlock(int index, bool queue = true, bool report = true);
    static bool Ballskin_Unlock(int index, bool queue = true, bool report = true);
    static bool Arrowskin_Unlock(int index, bool queue = true, bool report = true);
    static bool Mod_Unlock(int index, bool queue = true, bool report = true);
    static bool Course_Unlock(int index, bool queue = true, bool report = true);
    // The new rank is already stored in the record; called once per rise.
    static void Rank_Unlock(int rank, bool queue = true, bool report = true);
    static void RelicMode_Unlock(int argument, bool queue = true, bool report = true);
    // Grants every rank reward up to the stored rank; rewards already granted do nothing.
    static void CheckRankRewards(bool report);

    // The course unlock chain: unlocks, with notices, every enabled course that `course` unlocks.
    static void UnlockCourseFromCourse(int course);
    // The three relic courses without notices (with their locations' notice flags), then relic
    // mode with its notice.
    static void UnlockRelicCourses(bool report);

    static void ClearQueue();
    // The queue in the order its entries will be shown.
    static std::vector<Queued> Pending();
    // The entry on screen now, if any.
    static const Queued* Showing();

    // Once per frame: shows the oldest queued notice when none is up, eases the card and retires
    // it when its time is up.
    static void Update();

    // Texts of collectables, for the profile, the location column, the trip panel and the card.
    // Kinds are "ach", "spec", "skin", "arrow" and "mod"; parts "title", "desc" and "done".
    // The translated text of "l_" + kind + "_" + index + "_" + part.
    static std::string GetDetailText(std::string_view kind, int index, std::string_view part);
    // The numbered title: "3.  Title" (in Arabic " .3Title"); achievements are numbered by their
    // place in the display order, 0 for those not shown. A single blank for index -1.
    static std::string DetailTitle(std::string_view kind, int index);
    // The description: a won achievement's "done" text, an unlock hint for the items that have
    // one, else the "desc" text. A single blank for index -1.
    static std::string DetailDesc(std::string_view kind, int index);
    // Write DetailTitle or DetailDesc into a text field through the text box, cached as a bitmap
    // at `bitmapscale` on phones. A null field is ignored.
    static void AddDetails_Title(rt::TextField* field, std::string_view kind, int index,
                                 int colour = 0x444444, double bitmapscale = 2);
    static void AddDetails_Desc(rt::TextField* field, std::string_view kind, int index,
                                int colour = 0x444444, double bitmapscale = 2);

private:
    static RewardNotices& state() { return gameState.reward.notices; }
    // Takes `notice` (the back of the queue) and brings up its card.
    static void show(const Queued& notice);
};

}  // namespace nf
