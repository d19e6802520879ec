#pragma once
// The named sounds many screens share: the button click, the collection's species noises, the
// wall hits by material, the trips' ball-skin hits, and a stop of every channel.

namespace nf {

class SndPreset {
public:
    // Stops every channel; the shell does it when it restarts the menus.
    static void stopall();
    // The common button sound.
    static void click();
    static void tab();
    // The noise of a collected species (`index` into global.species); nothing while it is locked.
    // The record player (5) starts its music, stops it with a scratch when touched again within
    // recordPlayerMs, and starts again on the touch after that.
    static void SpeciesNoise(int index);
    // A wall hit by surface material (MatID); soft, hard and water make no sound.
    static void PlayWallSound(int material, double volume, double pan = 0);
    // A trip putt or hit by ball skin (BType); skins without a sound of their own are silent.
    static void PlayTripSkinSound(int skin, double volume, double pan = 0);

    static constexpr double recordPlayerMs = 11000;
    static constexpr double recordPlayerNever = -100000;

private:
    static void RecordPlayer();
};

}  // namespace nf
