#pragma once
// What the rewards keep between frames: the shell's hooks, the notice queue and the card on
// screen. The game state owns one of these.

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace nf {

class RewardNotice;

// What the rewards ask of the shell and the platform, wired by the shell. Unset hooks do nothing.
// Analytics events go through the shell's ShellState::analyticsEvent.
struct RewardHooks {
    // The platform's achievement hook, called on every achievement unlock attempt.
    std::function<void(int index)> achievementUnlocked;
    // The platform's millisecond clock; notices keep their time while the course clock stops.
    std::function<double()> clockMs;
    // A card has come up at (x, y) of the overlay layer: the shell plays "trophy" on the general
    // channel at 1.8, gives one vibration pulse when vibration is on and throws 16 "spark"
    // particles (scale 8) there; for a relic it also plays the relic's noise.
    std::function<void(int type, int id, double x, double y)> noticeShown;
};

// One entry of the notice queue: what was unlocked (an index, a rank or the relic-mode argument)
// and its RewardType.
struct RewardQueued {
    int id = 0;
    int type = 0;
    bool operator==(const RewardQueued&) const = default;
};

// The queue and the card; a new run starts them afresh (Reward::Init).
struct RewardNotices {
    // Newest at the front; the next shown is taken from the back.
    std::deque<RewardQueued> queue;
    std::optional<RewardQueued> showing;
    double scale = 0;
    double scaleTarget = 0;
    double fullsize = 1;
    std::shared_ptr<RewardNotice> card;
};

struct RewardState {
    RewardHooks hooks;
    // Time the card on screen was shown, on the platform clock.
    double stopwatch_show = 0;
    RewardNotices notices;
};

}  // namespace nf
