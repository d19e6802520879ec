#pragma once
// What the save (SaveData) asks of the shell and the art.

#include <functional>
#include <vector>

namespace nf {

// What the save asks of the shell and the art, wired by the shell at start-up. Unset hooks do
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
};

}  // namespace nf
