#pragma once
// Score banks, rewards and the collectable sets. These values index lists of the save record
// (banks, ach, ballskin, arrowskin, modtype), so values and order must never change.

namespace nf {

// The stored score banks of a story course.
struct SBank {
    static constexpr int current = 0;
    static constexpr int previous = 1;
    static constexpr int firstbest = 2;
    static constexpr int secondbest = 3;
    static constexpr int bestholes = 4;
    static constexpr int total = 5;
};

// Trip modifiers. The modifier icons follow this order (Icon::shuffle + id).
struct ModType {
    static constexpr int shuffle = 0;
    static constexpr int crazyball = 1;
    static constexpr int bombball = 2;
    static constexpr int restartoverpar = 3;
    static constexpr int suddendeath = 4;
    static constexpr int total = 5;
};

// Kinds of entries in the reward-notice queue.
struct RewardType {
    static constexpr int course = 0;
    static constexpr int ach = 1;
    static constexpr int species = 2;
    static constexpr int ballskin = 3;
    static constexpr int arrowskin = 4;
    static constexpr int modtype = 5;
    static constexpr int rank = 6;
    static constexpr int relicmode = 7;
    static constexpr int total = 8;
};

// Achievement slots. Slots 25 to 29 are reserved and carry no achievement; which achievements are
// shown, and in what order, is the registry's ach_reorder.
struct AchType {
    static constexpr int holeinone = 0;
    static constexpr int lizard = 1;
    static constexpr int Albatross = 2;
    static constexpr int firstlevelup = 3;
    static constexpr int cocktail = 4;
    static constexpr int zipwire = 5;
    static constexpr int museuminone = 6;
    static constexpr int payrespects = 7;
    static constexpr int noburst = 8;
    static constexpr int loc0underpar = 9;
    static constexpr int loc1underpar = 10;
    static constexpr int loc2underpar = 11;
    static constexpr int deliverintact = 12;
    static constexpr int keepcool = 13;
    static constexpr int parballking = 14;
    static constexpr int survivor = 15;
    static constexpr int dancer = 16;
    static constexpr int castironfeet = 17;
    static constexpr int dripwizard = 18;
    // Some callers know slot 18 by this name; both name the same stored slot.
    static constexpr int dripmaster = dripwizard;
    static constexpr int sealegs = 19;
    static constexpr int pokedin = 20;
    static constexpr int roofsurfer = 21;
    static constexpr int calculated = 22;
    static constexpr int roofhopper = 23;
    static constexpr int spintop = 24;
    static constexpr int temp25 = 25;
    static constexpr int temp26 = 26;
    static constexpr int temp27 = 27;
    static constexpr int temp28 = 28;
    static constexpr int temp29 = 29;
    static constexpr int total = 30;
};

// Collectable ball skins; each is shown through the registry's skinframe.
struct BSkin {
    static constexpr int orange = 0;
    static constexpr int pink = 1;
    static constexpr int goldball = 2;
    static constexpr int chromenomirror = 3;
    static constexpr int dung = 4;
    static constexpr int cheese = 5;
    static constexpr int pingpong = 6;
    static constexpr int oceanglobe = 7;
    static constexpr int electro = 8;
    static constexpr int happy = 9;
    static constexpr int grumpy = 10;
    static constexpr int crystal = 11;
    static constexpr int rainbow = 12;
    static constexpr int total = 13;
};

// Collectable arrow skins.
struct ASkin {
    static constexpr int plain = 0;
    static constexpr int checkered = 1;
    static constexpr int vstripe = 2;
    static constexpr int polkadot = 3;
    static constexpr int waves = 4;
    static constexpr int fat = 5;
    static constexpr int psyc = 6;
    static constexpr int rings = 7;
    static constexpr int argyle = 8;
    static constexpr int total = 9;
};

// Frames of the ball and badge skin clips (from 1). relic, arrow, modifier, achieve and location
// are badge faces rather than looks of the ball.
struct BType {
    static constexpr int def = 1;
    static constexpr int blue = 2;
    static constexpr int green = 3;
    static constexpr int pink = 4;
    static constexpr int yellow = 5;
    static constexpr int orange = 6;
    static constexpr int white = 7;
    static constexpr int chrome = 8;
    static constexpr int yellowsub = 9;
    static constexpr int black = 10;
    static constexpr int chromenomirror = 11;
    static constexpr int relic = 12;
    static constexpr int arrow = 13;
    static constexpr int modifier = 14;
    static constexpr int goldball = 15;
    static constexpr int cheese = 16;
    static constexpr int oceanglobe = 17;
    static constexpr int electro = 18;
    static constexpr int dung = 19;
    static constexpr int bomb = 20;
    static constexpr int pingpong = 21;
    static constexpr int miner = 22;
    static constexpr int concrete = 23;
    static constexpr int goldpearl = 24;
    static constexpr int happy = 25;
    static constexpr int grumpy = 26;
    static constexpr int crystal = 27;
    static constexpr int rainbow = 28;
    static constexpr int achieve = 29;
    static constexpr int location = 30;
};

// Columns of a relic pickup's info row.
struct CParam {
    static constexpr int index = 0;
    static constexpr int gstate = 1;
    static constexpr int xpos = 2;
    static constexpr int ypos = 3;
    static constexpr int zelev = 4;
    static constexpr int floor = 5;
    static constexpr int sc = 6;
};

}  // namespace nf
