#pragma once
// One frame, the same in the window and the headless runner:
//   1. input: the events that arrived since the last frame become this frame's (Input::beginFrame)
//   2. timelines: every clip on the stage moves on one frame (Stage::advanceTimelines)
//   3. game: Game::frame
//   4. the backend renders (window: presents every frame; headless: only on snapshot frames).
// Steps 2 and 3 run only while the frame tick is in; input is still taken in without it, so held
// keys and buttons are right when it comes back, but what happened meanwhile is not replayed.

namespace rt {

class Game;
class Input;
class LoopControl;
class Stage;

void stepFrame(Input& input, Stage& stage, Game& game, const LoopControl& loop);

}  // namespace rt
