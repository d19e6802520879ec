// The putt bot's trials: a putt played and judged from the ball log, here or in a forked copy.
#include "greens/bot_trial.h"

#include <cstdlib>

namespace greens {

namespace {

class Judge {
public:
    explicit Judge(const Start& from) : from_(from), next_(from.next) {}

    // Takes one line; true once the putt's end is known.
    bool feed(const LogLine& l) {
        const int released = from_.at + kHoldFrames;
        if (o_.decided() || l.frame <= released) return o_.decided();
        if (last_.frame > 0) next_ = from_.goal->follow(next_, last_.step(), l.step());
        if (l.hole != from_.hole) {
            o_.holed = true;
            o_.endFrame = l.frame;
            o_.strokes = last_.stroke;
            o_.score = -1;
        } else if (l.mode == kModeLost) {
            o_.lost = true;
            o_.endFrame = l.frame;
        } else if (from_.goal->strays(next_, l.step())) {
            o_.strayed = true;
            o_.endFrame = l.frame;
        } else if (l.mode == kModeInPlay) {
            moved_ = true;
        } else if (moved_ && l.mode == kModeResting) {
            o_.rested = true;
            o_.endFrame = l.frame;
            o_.where = l.where;
            o_.strokes = l.stroke;
            o_.next = next_;
            o_.score = from_.goal->distance(next_, l.floor, l.x, l.y);
        } else if (!moved_ && l.frame > released + kStillFrames) {
            o_.still = true;  // too soft a pull to set the ball going
        }
        last_ = l;
        return o_.decided();
    }
    const Outcome& outcome() const { return o_; }

private:
    Start from_;
    std::size_t next_;
    bool moved_ = false;
    LogLine last_;
    Outcome o_;
};

}  // namespace

Outcome playPutt(Player& player, const Start& from, const Putt& putt) {
    Judge judge(from);
    player.putt(from.at, putt);
    // Frames are counted by the session too: a course that stops logging (a panel over it) ends
    // the trial all the same.
    const int last = from.at + kHoldFrames + kRollCap;
    for (bool decided = false; !decided && !player.done() && player.frame() <= last;) {
        for (const LogLine& l : player.step()) {
            decided = judge.feed(l);
            if (decided || l.frame > last) break;
        }
    }
    return judge.outcome();
}

Outcome tryPutt(Player& player, const Start& from, const Putt& putt) {
    const std::string text = forked(player, [&] {
        const Outcome o = playPutt(player, from, putt);
        std::ostringstream out;
        out.precision(17);
        out << o.holed << ' ' << o.rested << ' ' << o.lost << ' ' << o.still << ' ' << o.strayed << ' ' << o.endFrame
            << ' ' << o.strokes << ' ' << o.next << ' ' << o.score << '\n' << o.where;
        return out.str();
    });
    Outcome o;
    std::istringstream in(text);
    std::string score;
    if (!(in >> o.holed >> o.rested >> o.lost >> o.still >> o.strayed >> o.endFrame >> o.strokes >> o.next >> score))
        return {};
    o.score = std::strtod(score.c_str(), nullptr);
    std::getline(in >> std::ws, o.where);
    return o;
}

}  // namespace greens
