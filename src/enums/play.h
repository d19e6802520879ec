#pragma once
// Ball, hole and zone sets used by physics and course play.

namespace nf {

// Play mode of the ball and the course. noplay is -1 so that a mode never indexes a list.
struct Mode {
    static constexpr int noplay = -1;
    static constexpr int resting = 0;
    static constexpr int inplay = 1;
    static constexpr int inmodel = 2;
    static constexpr int dead = 3;
};

// Special ball modes; stored as the course record's current_ball_mode.
struct BMode {
    static constexpr int normal = 0;
    static constexpr int propellor = 1;
    static constexpr int candle = 2;
    static constexpr int fireball = 3;
};

// Start state of the current hole; stored as the course record's current_holestartstate.
struct HoleState {
    static constexpr int notready = 0;
    static constexpr int waittransitionstart = 1;
    static constexpr int ready = 2;
};

// What swallowed the ball. The order carries meaning: every kind from holetrap on drops the ball
// into a hole, and only scorehole scores.
struct HoleType {
    static constexpr int zone = 0;
    static constexpr int canopygrab = 1;
    static constexpr int bush = 2;
    static constexpr int spag = 3;
    static constexpr int whitehole = 4;
    static constexpr int chasm = 5;
    static constexpr int water = 6;
    static constexpr int holetrap = 7;
    static constexpr int hole = 8;
    static constexpr int scorehole = 9;
    static constexpr int total = 10;
};

// Lift kinds, the tenth value of a lift record.
struct LiftType {
    static constexpr int normal = 0;
    static constexpr int inflatableslow = 1;
    static constexpr int inflatablefast = 2;
    static constexpr int mechanical = 3;
    static constexpr int total = 4;
};

// Surface materials of walls and objects; they choose the hit sounds. -1 means none.
struct MatID {
    static constexpr int soft = 0;
    static constexpr int hard = 1;
    static constexpr int water = 2;
    static constexpr int metal = 3;
    static constexpr int grass = 4;
    static constexpr int concrete = 5;
    static constexpr int wood = 6;
    static constexpr int glass = 7;
    static constexpr int inflatable = 8;
    static constexpr int total = 9;
};

// Frames of a trip's background clip (from 1).
struct AbBG {
    static constexpr int white = 1;
    static constexpr int hot = 2;
    static constexpr int red = 3;
    static constexpr int black = 4;
    static constexpr int ocean = 5;
};

}  // namespace nf
