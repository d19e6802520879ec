// The keep's end: after the last hole the archive sinks to its loops and cues, and the
// "complete" cue hands the course to its score screen.
#include "core/sfx.h"
#include "course/course.h"
#include "coursecode/course0_control.h"
#include "enums/particles.h"
#include "enums/platform.h"

namespace nf {

void Course0_Control::EndSequence(Course& course) {
    StateAnim(0, 0, {.label = "end", .nextlabel = "snd_archivesink2"});
    if (stateresult == kStarted || stateresult == kJumped) {
        SFX::playSound("snd_archiveloop", SChan::envloop, 0.2, -1);
        SFX::playSound("snd_podsloop", SChan::extloop, 0.4, -1);
    }
    if (Cue("podloopstop")) SFX::stopSound(SChan::extloop);
    if (Cue("snd_archivesink1")) SFX::playSound("snd_archivesink1", SChan::long_, 1.4);
    if (Cue("snd_archivesink2")) SFX::playSound("snd_archivesink2", SChan::long2, 1.4);
    CompleteCue(course);
    for (int i = 0; i < 4; ++i) {
        PEmitArea(PType::water, "bubemit1");
        PEmitArea(PType::water, "bubemit2");
    }
}

}  // namespace nf
