#pragma once
// The card of one reward notice: the art's RewardNotice clip with its picture and texts, shown in
// the bottom-left corner of the overlay layer. The notice pump (Reward) decides when a card comes
// and goes and how large it is; this only builds and places it.

#include <memory>

#include "scores/reward.h"

namespace rt {
class Clip;
class Container;
}  // namespace rt

namespace nf {

class RewardNotice {
public:
    // Card frames.
    static constexpr int itemCard = 1;
    static constexpr int rankCard = 2;
    static constexpr int relicModeCard = 3;

    // Makes the card for `notice`, hidden, in `layer`.
    RewardNotice(std::shared_ptr<rt::Container> layer, const Reward::Queued& notice);
    ~RewardNotice();
    RewardNotice(const RewardNotice&) = delete;
    RewardNotice& operator=(const RewardNotice&) = delete;

    // Shows the card at its corner at scale `scale`, where `fullsize` is its full scale.
    void show(double scale, double fullsize);
    void setScale(double scale);
    const rt::Clip& clip() const { return *clip_; }

private:
    void fillPicture(const Reward::Queued& notice);
    void fillTexts(const Reward::Queued& notice);

    std::shared_ptr<rt::Container> layer_;
    std::shared_ptr<rt::Clip> clip_;
};

}  // namespace nf
