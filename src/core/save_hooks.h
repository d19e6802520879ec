#pragma once
// What the save (SaveData) and the registry ask of the layers above them.

#include <functional>
#include <vector>

namespace nf {

// What the save asks of the shell, the art and the rewards, wired at start-up. Unset hooks do
// nothing, except where noted.
struct SaveHooks {
    // Settles the language in force once the record is complete. Unset: the record's language id
    // is written to the device store unchanged.
    std::function<void()> settleLanguage;
    // Applies the current player's sound settings after a switch of player.
    std::function<void()> applyUserSettings;
    // Removes the start-up splashes and restarts the views after a switch of player.
    std::function<void()> restartViews;
    // For a trip, one flag per hole of its greens: whether the hole holds a hidden collectable.
    // Empty when the greens cannot be read. Unset: the trip's greens are read from the art library.
    std::function<std::vector<bool>(int course)> hiddenColHoles;

    // --- the rewards, which own every unlock and its notice (Reward::Connect wires these) ---
    // The rank rose to `rank`, already stored: its notice is queued and what the ranks up to it
    // bring is granted; `report` is false when the points were set rather than earned.
    std::function<void(int rank, bool report)> rankRaised;
    // A default of a new record: item `index` of a RewardType's list, unlocked without a notice
    // or a report. Unset, a new record starts with nothing unlocked.
    std::function<void(int type, int index)> quietUnlock;
    // The course unlock chain, and the relic courses with relic mode.
    std::function<void(int course)> unlockCourseFromCourse;
    std::function<void(bool report)> unlockRelicCourses;
};

}  // namespace nf
