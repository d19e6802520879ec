#pragma once
// Scenery clips that keep the drawn courses alive by themselves: people, animals, bubbles and
// machines loop from a random frame so that copies of one clip are at different points of their
// cycle; a few show one random still variant; three play once. Each type's behaviour is a script
// bound to its symbol name, so it runs whenever the artwork that holds the clip makes it.
//
// A loop starts on entering frame 1 from a start frame drawn among its range and plays on from
// frame 2 each time it enters its loop-end frame. A start drawn before the first frame (some
// ranges begin at 0) plays on from frame 1 without drawing again, and one drawn past the loop end
// starts at the loop end, so every copy ends up in its loop.

#include <string_view>
#include <vector>

namespace nf {

class GameRandom;

struct SceneryLoop {
    const char* symbol;
    int first;    // the lowest start frame
    int count;    // how many start frames; kWholeLength: the clip's own frame count
    int loopEnd;  // entering it plays on from frame 2
};
inline constexpr int kWholeLength = 0;

struct SceneryStill {
    const char* symbol;
    int first;  // the lowest variant frame
    int count;  // how many variants
};

const std::vector<SceneryLoop>& SceneryLoops();
const std::vector<SceneryStill>& SceneryStills();

// Binds every scenery clip type to its behaviour, drawing from `random` (which must outlive the
// bindings). Clips made before the call keep none.
void BindSceneryClips(GameRandom& random);

}  // namespace nf
