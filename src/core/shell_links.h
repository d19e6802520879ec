#pragma once
// What sound, particles and the message overlay share with the shell and the running course. The
// shell owns these values: it writes the links as it builds its layers and courses and reads the
// mix values back each frame. Until it does they hold their start values, which is also what
// tests see.

#include <memory>

namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

namespace nf {

struct ShellLinks {
    // --- sound mix ---
    // The ambience loop's own volume; every start on the ambience channel writes it and the
    // shell's mix multiplies the ambience level by it each frame.
    static inline double env_indivvol = 0.5;
    // Clock time of the record player's last start; far in the past until the first.
    static inline double stopwatch_recordplayer = -100000;

    // --- the running course, while one exists ---
    // The course's display root: a course "exists" while this is alive and is "on screen" while
    // it is also visible.
    static inline std::weak_ptr<rt::DisplayObject> course;
    // The course's tip-fill clip, played when a new tip is dismissed.
    static inline std::weak_ptr<rt::Clip> tipfill;
};

}  // namespace nf
