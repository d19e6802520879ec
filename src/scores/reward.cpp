/*
 * Grants collectables by writing them to the global record and queues a notice card for them. The
 * unlock calls share one helper driven by a Kind row of record keys, and an item already held is
 * refused there, so whole groups can be granted again without harm. Rank rises and finished relic
 * sets lead on to further unlocks through the same calls. New notices enter the queue at the front
 * and Update shows them from the back, one at a time.
 */
#include "scores/reward.h"

#include <chrono>
#include <memory>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/data.h"
#include "core/get.h"
#include "core/global_record.h"
#include "core/save_data.h"
#include "core/shell_state.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "runtime/scene/clip.h"
#include "scores/reward_notice.h"

namespace nf {

namespace {

// The global record's keys of one kind of collectable. Ball and arrow skins have no last-new key;
// courses have no notice flag of their own.
struct Kind {
    // The list with one entry per item: -1 is locked, and an unlock stores 0.
    const char* list;
    // Set to 0 by each unlock, quiet ones included.
    const char* fresh;
    // Receives the index of the item just unlocked; null where the kind has no such key.
    const char* newKey;
    // Raised only for reported unlocks; null where the kind has no flag.
    const char* noticeFlag;
    const char* event;
    int type;
};

constexpr Kind kAch{"ach",    "ach_fresh",           "ach_new",
                    "nf_ach", "Reward:Achievement:", RewardType::ach};
constexpr Kind kSpecies{"species",    "species_fresh", "species_new",
                        "nf_species", "Reward:Relic:", RewardType::species};
constexpr Kind kBallskin{"ballskin",    "ballskin_fresh", nullptr,
                         "nf_ballskin", "Reward:Skin:",   RewardType::ballskin};
constexpr Kind kArrowskin{"arrowskin",    "arrowskin_fresh", nullptr,
                          "nf_arrowskin", "Reward:Arrow:",   RewardType::arrowskin};
constexpr Kind kMod{"modtype",    "modtype_fresh",   "modtype_new",
                    "nf_modtype", "Reward:ModType:", RewardType::modtype};
constexpr Kind kCourse{"course_unlock", "course_unlock_fresh",   "course_unlock_new",
                       nullptr,         "Reward:Course_Unlock:", RewardType::course};

constexpr double kTweenRate = 0.3;
constexpr double kScaleSnap = 0.001;
// Both the scale a card starts from and the one below which it is retired. The first update raises
// a new card above it before the test, so it is not dropped at once.
constexpr double kGoneScale = 0.1;

void sendEvent(const char* prefix, int value) {
    if (ShellState::analyticsEvent) ShellState::analyticsEvent(prefix + Get::Digit2(value));
}

// The hook takes the place of the steady clock. `stopwatch_show` is measured on this same clock.
double nowMs() {
    if (Reward::hooks.clockMs) return Reward::hooks.clockMs();
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A list name the record does not know counts as out of range.
bool inList(const Kind& kind, int index) {
    const FieldSpec* spec = GlobalRecord::fields().find(kind.list);
    return spec && index >= 0 && index < spec->entries;
}

// The arrow skin won by recovering all six relics of a story location.
constexpr int kRelicSetArrow[StoryName::total] = {ASkin::waves, ASkin::fat, ASkin::argyle};

}  // namespace

void Reward::Connect() {
    SaveHooks& save = SaveData::hooks;
    save.rankRaised = [](int rank, bool report) { Rank_Unlock(rank, true, report); };
    // Serves three kinds without card or report; other types are ignored.
    save.quietUnlock = [](int type, int index) {
        switch (type) {
            case RewardType::course: Course_Unlock(index, false, false); break;
            case RewardType::ballskin: Ballskin_Unlock(index, false, false); break;
            case RewardType::arrowskin: Arrowskin_Unlock(index, false, false); break;
            default: break;
        }
    };
    save.unlockCourseFromCourse = &UnlockCourseFromCourse;
    save.unlockRelicCourses = &UnlockRelicCourses;
}

// Replaces the whole notice state, so a queue or a card from before is dropped. The full size has
// to be set after that.
void Reward::Init() {
    RewardNotices& s = state();
    s = RewardNotices{};
    s.fullsize = 1 + ShellState::screenRange;
}

namespace {

// Returns false before anything is written when the item is outside the list or not at -1. `queue`
// and `report` are independent: an unlock may be reported without a card or the reverse. The queue
// grows at the front, which keeps the oldest notice at the back.
bool unlock(const Kind& kind, int index, bool queue, bool report, std::deque<Reward::Queued>& to) {
    if (!inList(kind, index) || GlobalRecord::entry(kind.list, index) != -1) return false;
    if (report) {
        sendEvent(kind.event, index);
        if (kind.noticeFlag) GlobalRecord::set(kind.noticeFlag, 1);
    }
    GlobalRecord::set(kind.fresh, 0);
    GlobalRecord::setEntry(kind.list, index, 0);
    if (kind.newKey) GlobalRecord::set(kind.newKey, index);
    if (queue) to.push_front({index, kind.type});
    return true;
}

}  // namespace

// The hook is called before the check, so it hears of every call, including those for an
// achievement already won.
bool Reward::Ach_Unlock(int index, bool queue, bool report) {
    if (hooks.achievementUnlocked) hooks.achievementUnlocked(index);
    return unlock(kAch, index, queue, report, state().queue);
}

// The new relic is already stored when its set is checked, so it counts as found. With six relics
// per location, index 8 lies in location 1 and entries 6 to 11 are tested; if none is -1, the
// arrow skin of that location follows.
bool Reward::Species_Unlock(int index, bool queue, bool report) {
    if (!unlock(kSpecies, index, queue, report, state().queue)) return false;
    if (report) {
        const int location = index / GlobalRecord::coresPerLocation;
        const int first = location * GlobalRecord::coresPerLocation;
        bool all = true;
        for (int i = first; i < first + GlobalRecord::coresPerLocation; ++i) {
            all = all && GlobalRecord::entry(kSpecies.list, i) != -1;
        }
        if (all) Arrowskin_Unlock(kRelicSetArrow[location], true, true);
    }
    return true;
}

bool Reward::Ballskin_Unlock(int index, bool queue, bool report) {
    return unlock(kBallskin, index, queue, report, state().queue);
}

bool Reward::Arrowskin_Unlock(int index, bool queue, bool report) {
    return unlock(kArrowskin, index, queue, report, state().queue);
}

bool Reward::Mod_Unlock(int index, bool queue, bool report) {
    return unlock(kMod, index, queue, report, state().queue);
}

// The menu flag for trips is set even for a quiet unlock, but not for a course that was already
// open.
bool Reward::Course_Unlock(int index, bool queue, bool report) {
    if (!unlock(kCourse, index, queue, report, state().queue)) return false;
    // The trips entry of the home menu shows news of any new trip.
    if (index >= CName::geometry) GlobalRecord::set("nf_abstractmenu", 1);
    return true;
}

// The rank's own notice is queued before its rewards, so it is shown ahead of them. The rewards
// follow the rank stored in the record, not the argument.
void Reward::Rank_Unlock(int rank, bool queue, bool report) {
    if (report) sendEvent("Reward:Rank_Unlock:", rank);
    if (queue) state().queue.push_front({rank, RewardType::rank});
    CheckRankRewards(report);
}

void Reward::RelicMode_Unlock(int argument, bool queue, bool report) {
    if (GlobalRecord::flag("relicmode_unlocked")) return;
    if (report) sendEvent("Reward:RelicMode_Unlock:", argument);
    GlobalRecord::set("relicmode_unlocked", true);
    if (queue) state().queue.push_front({argument, RewardType::relicmode});
}

// Walks the whole table, so rewards missed at lower ranks are made up. A stored rank of 4 grants
// the four rows for ranks 2 to 4. The rows need no order, as a higher one is passed over and the
// loop goes on.
void Reward::CheckRankRewards(bool report) {
    const int rank = GlobalRecord::integer("rank");
    for (const RankReward& row : rankRewards) {
        if (rank < row.rank) continue;
        switch (row.type) {
            case RewardType::ach: Ach_Unlock(row.index, true, report); break;
            case RewardType::arrowskin: Arrowskin_Unlock(row.index, true, report); break;
            case RewardType::ballskin: Ballskin_Unlock(row.index, true, report); break;
            case RewardType::modtype: Mod_Unlock(row.index, true, report); break;
            case RewardType::relicmode: UnlockRelicCourses(report); break;
            default: break;
        }
    }
}

void Reward::UnlockCourseFromCourse(int course) {
    for (const int id : Data::CoursesUnlockedBy(course)) Course_Unlock(id);
}

void Reward::UnlockRelicCourses(bool report) {
    if (Course_Unlock(CName::keep_relic, false)) GlobalRecord::set("nf_loc0", 1);
    // The unlock runs first in the condition, so the relic course opens even when the par course
    // is locked; only the location's flag depends on both.
    if (Course_Unlock(CName::stairway_relic, false) && Get::CourseUnlocked(CName::stairway_par)) {
        GlobalRecord::set("nf_loc1", 1);
    }
    if (Course_Unlock(CName::cage_relic, false) && Get::CourseUnlocked(CName::cage_par)) {
        GlobalRecord::set("nf_loc2", 1);
    }
    RelicMode_Unlock(0, true, report);
}

void Reward::ClearQueue() { state().queue.clear(); }

std::vector<Reward::Queued> Reward::Pending() {
    const std::deque<Queued>& q = state().queue;
    return {q.rbegin(), q.rend()};
}

// The pointer leads into the notice state and holds only until that entry is retired or Init runs.
const Reward::Queued* Reward::Showing() {
    const RewardNotices& s = state();
    return s.showing ? &*s.showing : nullptr;
}

// A frame either brings up a card or moves the one shown, never both, so the next notice waits at
// least one update after a card is retired.
void Reward::Update() {
    RewardNotices& s = state();
    if (!s.showing) {
        if (!s.queue.empty()) show(s.queue.back());
        return;
    }
    s.scale += (s.scaleTarget - s.scale) * kTweenRate;
    if (std::abs(s.scaleTarget - s.scale) < kScaleSnap) s.scale = s.scaleTarget;
    if (s.card) s.card->setScale(s.scale);
    // From here the card shrinks by 30 percent per update. From a full size of 1 it falls to about
    // 0.118 after six updates and 0.082 after seven, which is below kGoneScale, and it is removed.
    if (nowMs() - stopwatch_show > showMs) s.scaleTarget = 0;
    if (s.scale < kGoneScale) {
        s.showing.reset();
        s.card.reset();
    }
}

void Reward::show(const Queued& notice) {
    RewardNotices& s = state();
    s.queue.pop_back();
    s.showing = notice;
    stopwatch_show = nowMs();
    s.scale = kGoneScale;
    s.scaleTarget = s.fullsize;
    const std::shared_ptr<rt::Container> overlay = ShellState::overlay.lock();
    // Without an overlay the notice still counts as showing, so Update times it and retires it as
    // usual. `noticeShown` is not called then, since there is no card to give a position.
    if (!overlay) return;
    s.card = std::make_shared<RewardNotice>(overlay, notice);
    s.card->show(s.scale, s.fullsize);
    if (hooks.noticeShown)
        hooks.noticeShown(notice.type, notice.id, s.card->clip().x(), s.card->clip().y());
}

}  // namespace nf
