// The cues every story course's machinery answers alike: the course music, the course end, and
// the once-per-hole tutorial tip.
#include "core/loc.h"
#include "core/message.h"
#include "course/course.h"
#include "coursecode/course_control_base.h"
#include "enums/menus.h"
#include "runtime/scene/clip.h"

namespace nf {

void Course_ControlBase::MusicCue(Course& course) {
    if (!animation || currentanimhole != 0) return;
    if (SoundLabel(*animation, "snd_music") || SoundLabel(*animation, "ball")) course.CueMusic();
}

bool Course_ControlBase::CompleteCue(Course& course) {
    if (!animation || !SoundLabel(*animation, "complete")) return false;
    course.ScoresOpen();
    return true;
}

void Course_ControlBase::HoleTip(Course& course, std::string_view titleKey, std::string_view textKey, rt::Point at) {
    if (!course.HoleMessageReady()) return;
    course.MessageOverlay().Show(Icon::tutorial, Loc::str(titleKey), Loc::str(textKey), nullptr, at);
}

}  // namespace nf
