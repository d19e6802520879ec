// A course run is a chain of holes. A new course decides where play starts (resume at the
// resting ball, start over, or jump to a hole), the next hole is set up after the ball was
// holed, and a restart, jump or continue rebuilds the course through the shell. The record is
// written at every point where the run changes (rests, strokes, hole starts and changes), so
// quitting at any moment resumes where the ball last rested.

#include <cstdint>

#include "core/course_record.h"
#include "core/data.h"
#include "core/global_record.h"
#include "core/message.h"
#include "core/save_data.h"
#include "core/sfx.h"
#include "course/course.h"
#include "course/hole_chain.h"
#include "enums/collections.h"
#include "enums/menus.h"
#include "runtime/scene/trace.h"
#include "runtime/sound/sound.h"
#include "shell/shell.h"

namespace nf {

int JumpFrame(int hole) {
    return static_cast<int>(hole * 30000 / (1000.0 / 30));
}

void Course::StartGreen(bool restart, bool cont) {
    sessionFrame = 0;
    stopwatch_inhole = stopwatch_medalshow = stopwatch_holedrop = 0;
    LoopsOff();
    score_submitted = false;
    medalcount = 0;
    xpball_3D = ypball_3D = lxpball_3D = lypball_3D = 0;
    if (starthole < -1 || starthole >= holeTot) {
        rt::trace("course " + std::to_string(courseID) + ": no hole " + std::to_string(starthole) +
                  "; it starts over");
        starthole = -1;
    }
    current_hole = std::max(0, starthole);
    stopSound(SChan::long_);
    stopSound(SChan::long2);

    rt::StoreValue* data = CourseRecord::dataForWriting(courseID);
    const int savedHole = coursesave.integer("current_hole");
    if (starthole != -1 && savedHole == starthole) {
        // Resume: the saved stroke, clock and ball.
        ball.stroke = coursesave.integer("current_stroke");
        sessionFrame = coursesave.integer("session_frame");
        launchtime = 0;
        ball.newballsettled = true;
        const int savedState = coursesave.integer("current_holestartstate");
        UpdateFloorFrames();
        if (restart || savedState != HoleState::notready) {
            // Saved between holes, or a restart: the hole from its tee, its build-in skipped.
            if (animcontrol) animcontrol->HoleAnimInitialise(*this);
            if (abstractmode) {
                ball.stroke = 0;
                coursesave.set("current_stroke", 0);
            }
            if (animcontrol) animcontrol->a_state[0] = 0;
            holestartstate = HoleState::ready;
            Ball_PrimeForHoleStart(savedState != HoleState::notready);
            coursesave.set("current_holestartstate", HoleState::ready);
        } else {
            // Saved in the middle of the hole: back to the resting ball, and a putt that was under
            // way when the run was saved is played again from its start.
            ball.GotoPreviousResting(*this);
            holestartstate = HoleState::notready;
            ball.xforce = coursesave.real("current_xforce");
            ball.yforce = coursesave.real("current_yforce");
            ball.zforce = coursesave.real("current_zforce");
            if (ball.xforce != 0 || ball.yforce != 0) ball.hitball = 0;
            if (animcontrol) {
                animcontrol->HoleAnimInitialise(*this);
                animcontrol->LoadStates(*this);
            }
        }
        Ball_InPlay();
        if (animcontrol) animcontrol->CheckState(*this);
        Ball_Visibility(true);
        stopwatch_hit = -10000;
        stopwatch_inplay = 0;
        stopwatch_aiming = -10000;
        ball.stopwatch_hoveron = ball.stopwatch_moving = -10000;
        // A trip taken up again waits on its progress panel; a restart or a continue plays on.
        if (abstractmode && !restart && !cont) InfoOpen(AbInfo::progress);
    } else {
        if (abstractmode) {
            if (coursesave.integer("best_scored") < coursesave.integer("points_scored"))
                coursesave.set("best_scored", coursesave.integer("points_scored"));
            if (coursesave.flagEntry("mod", ModType::suddendeath) &&
                coursesave.integer("furthest") < coursesave.integer("current_holecount"))
                coursesave.set("furthest", coursesave.integer("current_holecount"));
            if (coursesave.flagEntry("mod", ModType::shuffle) && data) {
                SaveData::HoleOrderShuffle(*data, true);
                coursesave.set("current_holecount", 0);
                current_hole = coursesave.entry("holeorder", 0);
            } else {
                coursesave.set("current_holecount", current_hole);
            }
        } else {
            if (data) SaveData::StorePreviousGameScore(*data);
            for (const char* counter : {"run_popped", "run_burned", "run_exploded"}) coursesave.set(counter, 0);
        }
        holestartstate = HoleState::ready;
        coursesave.set("current_holestartstate", HoleState::ready);
        ball.stroke = 0;
        Ball_InModel();
        coursesave.set("current_hole", current_hole);
        coursesave.set("session_frame", sessionFrame);
        launchtime = static_cast<std::int32_t>(sessionTime()) + fallbackwait;
        power = 0;
        if (relicmode) coursesave.set("current_power", 0);
        Ball_Visibility(false);
        if (data) SaveData::ClearStates(*data, 0);
        if (animcontrol) animcontrol->ClearStates();
        coursesave.set("shownfinalscore", false);

        if (starthole == -1) {
            coursesave.set("starthole", 0);
            coursesave.set("current_stroke", 0);
            UpdateFloorFrames();
            if (abstractmode) coursesave.set("points_scored", 0);
            if (animcontrol) {
                animcontrol->HoleAnimInitialise(*this);
                animcontrol->CheckState(*this);
            }
            if (abstractmode) InfoOpen(AbInfo::start);
        } else {
            sessionFrame = JumpFrame(starthole);
            coursesave.set("starthole", current_hole);
            UpdateFloorFrames();
            if (animcontrol) {
                animcontrol->HoleAnimInitialise(*this);
                animcontrol->a_state[0] = 0;
            }
            Ball_PrimeForHoleStart();
            if (animcontrol) animcontrol->CheckState(*this);
        }
    }

    Message& message = context_.shell.MessageOverlay();
    if (GlobalRecord::integer("currentcourse") != courseID) message.ClearStack();
    GlobalRecord::set("currentcourse", courseID);
    if (ballLocator) ballLocator->setVisible(false);
    StartMusic();
    // The run's starting point is made durable at once, as every later hole start is: a crash on
    // the first hole resumes there, never on a record from before the course was opened.
    Data::ForceSaveToSO();
}

void Course::StartMusic() {
    // A story course started on its first hole leaves the music to its artwork's cue.
    if (starthole <= 0 && !abstractmode) return;
    const CourseTable* table = Data::Course(courseID);
    if (!table || table->music.empty()) return;
    Shell& shell = context_.shell;
    const std::string music(table->music);
    SFX::stopSound(SChan::music);
    SFX::playSound(music, SChan::music, shell.MusicVolume(), 0, 0, 0, coursesave.real("current_musicpos"));
    // The first pass resumes where the last session stopped; every later pass loops the whole
    // piece. The listener holds only the shell, which outlives every course.
    if (const auto& channel = SFX::schanArray[SChan::music])
        channel->onComplete([music, &shell] { SFX::playSound(music, SChan::music, shell.MusicVolume(), -1); });
}

void Course::InitialiseNextHole() {
    holestartstate = HoleState::ready;
    UpdateFloorFrames();
    if (animcontrol) animcontrol->HoleAnimInitialise(*this);
    intransition = true;
    coursesave.set("current_hole", current_hole);
    if (rt::StoreValue* data = CourseRecord::dataForWriting(courseID)) SaveData::ClearStates(*data, 0);
    if (animcontrol) {
        animcontrol->ClearStates();
        animcontrol->CheckState(*this);
    }
    if (relicmode) {
        power = power_prev = 0;
        resultfade = 0;
        coursesave.set("current_power", 0);
        ball.turncolcount = 0;
    }
    Data::ForceSaveToSO();
}

void Course::HoleJump(int hole, bool restart, bool cont) {
    if (hole < -1 || hole >= holeTot) return;
    playSound("snd_buttonplay", SChan::gen, 1);
    Shell& shell = context_.shell;
    shell.SetMusicVolume(0);
    const int id = courseID;
    PrepareForRemoval();
    shell.CourseAdd(id, hole, restart, cont);
}

void Course::SaveGameStateBeforeClose() {
    if (kind_) {
        if (const auto& music = SFX::schanArray[SChan::music]; music && music->isPlaying())
            coursesave.set("current_musicpos", music->positionMs());
    }
    Data::ForceSaveToSO();
}

void Course::CueMusic() {
    const CourseTable* table = Data::Course(courseID);
    if (!table || table->music.empty()) return;
    SFX::playSound(table->music, SChan::music, context_.shell.MusicVolume(), -1);
}

void Course::ScoresOpen() { context_.shell.CourseScores(); }

Message& Course::MessageOverlay() const { return context_.shell.MessageOverlay(); }

bool Course::HoleMessageReady(bool firstRunOnly) const {
    return mode == Mode::resting && !context_.shell.MessageOverlay().hole_message_shown &&
           (coursesave.integer("completes") == 0 || !firstRunOnly);
}

}  // namespace nf
