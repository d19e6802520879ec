/*
 * Holds the game's shared static state and the operations on it: course and story lookups, tip
 * counters, held buttons and the button navigation map. Lookups check their index and answer null
 * or kNoUnlocker when it is out of range. Unlocking is passed on to SaveData's hooks and does
 * nothing while they are unset.
 */
#include "core/data.h"

#include <utility>

#include "core/save_data.h"

namespace nf {

void Data::Init(Main* shell) {
    root = shell;
    TipReset();
}

void Data::SetHiddenColTotal(int course, int count) {
    if (course >= CName::geometry && course < CName::total) hiddencol_tot[course] = count;
}

const CourseTable* Data::Course(int id) {
    return id >= 0 && id < CName::total ? &coursedata[static_cast<std::size_t>(id)] : nullptr;
}

const StoryTable* Data::Story(int location) {
    return location >= 0 && location < StoryName::total
               ? &storydata[static_cast<std::size_t>(location)]
               : nullptr;
}

int Data::UnlockedBy(int course) {
    return course >= 0 && course < CName::total
               ? course_unlockedby[static_cast<std::size_t>(course)]
               : kNoUnlocker;
}

std::vector<int> Data::CoursesUnlockedBy(int course) {
    std::vector<int> unlocked;
    for (int id = 0; id < CName::total; ++id) {
        // Courses that nothing unlocks carry kNoUnlocker, so without the second test asking for
        // that value would list them all.
        if (UnlockedBy(id) == course && course != kNoUnlocker && Course(id)->enabled) {
            unlocked.push_back(id);
        }
    }
    return unlocked;
}

void Data::UnlockCourseFromCourse(int course) {
    if (SaveData::hooks.unlockCourseFromCourse) SaveData::hooks.unlockCourseFromCourse(course);
}

void Data::UnlockRelicCourses(bool report) {
    if (SaveData::hooks.unlockRelicCourses) SaveData::hooks.unlockRelicCourses(report);
}

void Data::TipReset() {
    tip_bomb.val = 1;
    tip_par.val = 1;
}

// Passes once per step and in order: from 1, a check for 2 fails until a check for 1 has succeeded
// and moved the counter on.
bool Data::TipCheck(TipCounter& counter, int n) {
    if (counter.val != n) return false;
    ++counter.val;
    return true;
}

void Data::ClearTouchObjects() {
    heldbutton.reset();
    scaledbutton.reset();
    tintedbutton.reset();
}

void Data::NewNavMapPrep(int page, int first, bool keep) {
    // There is one stored map, so keeping again overwrites the earlier one. The copy must come
    // before the clearing below.
    if (keep) {
        mnav_ref_stored = mnav_ref;
        mnav_map_stored = mnav_map;
        mnav_currentbutton_stored = mnav_currentbutton;
        mnav_pageID_stored = mnav_pageID;
    }
    mnav_ref.clear();
    mnav_map.clear();
    mnav_pageID = page;
    mnav_newbutton = first;
    mnav_currentbutton = first;
    mnav_lagx = mnav_lagy = mnav_lagshoulder = 0;
    mnav_heldx = mnav_heldy = 0;
}

void Data::NavRetrieveStored() {
    mnav_ref = std::move(mnav_ref_stored);
    mnav_map = std::move(mnav_map_stored);
    mnav_newbutton = mnav_currentbutton_stored;
    // With no current button NavSel refuses every object until one is set again; the restored
    // button waits in mnav_newbutton.
    mnav_currentbutton = -1;
    mnav_pageID = mnav_pageID_stored;
    NavClearStored();
}

void Data::NavClearStored() {
    mnav_ref_stored.clear();
    mnav_map_stored.clear();
    mnav_currentbutton_stored = -1;
    mnav_pageID_stored = -1;
}

bool Data::NavSel(const Clip& obj) {
    if (mnav_a != 1 || !obj) return false;
    if (mnav_currentbutton < 0 || mnav_currentbutton >= static_cast<int>(mnav_ref.size()))
        return false;
    if (mnav_ref[static_cast<std::size_t>(mnav_currentbutton)] != obj) return false;
    // Moving from 1 to 2 uses up the press, so later NavSel calls fail until mnav_a is 1 again.
    mnav_a = 2;
    return true;
}

GameRandom& Data::rng() { return gameState.random; }

}  // namespace nf
