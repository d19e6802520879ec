// The one place that makes and drops screens. Screens never make one another: they call these,
// which keep the scene layer, the sky, the touch state and the menu navigation consistent.

#include "core/course_record.h"
#include "core/data.h"
#include "core/global_record.h"
#include "core/loc.h"
#include "core/set.h"
#include "core/sfx.h"
#include "core/shell_state.h"
#include "core/snd_preset.h"
#include "core/tint.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "enums/platform.h"
#include "runtime/app/clock.h"
#include "runtime/app/services.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/trace.h"
#include "shell/main.h"

namespace nf {

namespace {

// Takes the screen out of its layer and empties the shell's own pointer. An empty pointer is left
// alone, so callers need not test first. It does not call PrepareForRemoval; whoever drops a
// screen does that beforehand.
template <class T>
void Drop(std::shared_ptr<T>& screen) {
    if (!screen) return;
    if (rt::Container* parent = screen->parent()) parent->removeChild(*screen);
    screen.reset();
}

// Returns void so that a void method can leave with "return Missing(...)" in one statement.
void Missing(std::string_view what) { rt::trace(std::string("no ") + std::string(what) + " in this build yet"); }

}  // namespace

ScreenContext Main::Context() { return {*this, *this, *services_}; }

void Main::MainMenuAdd(int fromcourse, int openmenu) {
    sky->setVisible(true);
    if (!makers.mainMenu) return Missing("main menu");
    mainmenu = makers.mainMenu(Context(), fromcourse, openmenu);
    if (mainmenu) visualmaster->addChild(mainmenu);
}

// The next screen is added before the menu is taken away. Without a menu the call does nothing, so
// a second call in a row cannot open the course twice.
void Main::MenuRemove(int courseID, int x, int y) {
    if (!mainmenu) return;
    SFX::stopSound(SChan::extloop);
    // Ids below storyCourseTot are story courses, the rest are trips. The same test decides the
    // route in CourseScores, OpenCourseView and Restart.
    if (courseID < storyCourseTot) {
        ScoresAdd(courseID, true, x, y);
    } else {
        CourseOpen(courseID);
    }
    mainmenu->PrepareForRemoval();
    Drop(mainmenu);
}

// current_hole is -1 when there is nothing to resume and equals holetot once the last hole is
// done: with 18 holes, 18 is new again and 17 is resumed. A course without a table counts as new
// only at -1.
bool Main::CourseNewCheck(int courseID) const {
    const int hole = CourseRecord(courseID).integer("current_hole");
    const CourseTable* table = Data::Course(courseID);
    return hole == -1 || (table && hole == table->holetot);
}

void Main::CourseOpen(int courseID) {
    if (CourseNewCheck(courseID)) {
        CourseAdd(courseID);
    } else {
        CourseAdd(courseID, CourseRecord(courseID).integer("current_hole"));
    }
}

void Main::CourseAdd(int id, int starthole, bool restart, bool cont) {
    // A course is never reset in place: the old one saves and goes, a new one is built.
    CloseCourse();
    // The running course has already been closed by now, so a missing maker or a null result
    // leaves no course at all.
    if (!makers.course) return Missing("course");
    course = makers.course(Context(), id, starthole, restart, cont);
    if (!course) return;
    visualmaster->addChild(course);
    // Kept in step with the shell's own pointer; CourseRemove clears both together.
    ShellState::course = course;
}

void Main::CloseCourse() {
    if (!course) return;
    // Closing saves the course, which then removes itself; it stays alive until it returns.
    const std::shared_ptr<CourseScreen> closing = course;
    closing->PrepareForRemoval();
    // If the course called CourseRemove from its PrepareForRemoval, the pointer is already empty
    // and this is skipped. Otherwise the course is removed here, so it is gone after this call in
    // both cases.
    if (course == closing) CourseRemove();
}

void Main::CourseRemove() {
    Data::ClearTouchObjects();
    Loc::RemoveParresultbitmaps();
    Drop(course);
    ShellState::course.reset();
}

void Main::CourseScores() {
    if (!course) return;
    // Read before CloseCourse, which empties the pointer the id comes from.
    const int id = course->CourseID();
    if (id < storyCourseTot) {
        ScoresAdd(id, false, 0, 0);
    } else {
        CloseCourse();
        MainMenuAdd(id, -1);
    }
}

void Main::ScoresAdd(int courseID, bool fromMenu, int x, int y) {
    // Without a score screen the course stays shown and playable rather than hidden under nothing.
    if (!makers.scores) return Missing("score screen");
    // The course is only hidden, not closed, so ScoresRemove can show it again with its state
    // intact.
    if (course) {
        course->ConfirmRestartHide();
        course->setVisible(false);
    }
    scores = makers.scores(Context(), courseID, fromMenu, x, y);
    if (scores) visualmaster->addChild(scores);
}

// With toMenu the course is closed and hole is ignored. Otherwise the course below is shown first,
// and any hole but -2 then has CourseAdd replace it; -1 is a real value here and starts the course
// over.
void Main::ScoresRemove(bool toMenu, int courseID, int hole) {
    Data::ClearTouchObjects();
    if (toMenu) {
        CloseCourse();
        MainMenuAdd(courseID, -1);
    } else {
        sky->setVisible(false);
        SndPreset::click();
        if (course) {
            course->setVisible(true);
            course->SkinUpdate();
            if (course->InHoleTransition()) course->SetAutorestart();
        }
        if (hole != -2) CourseAdd(courseID, hole);
    }
    // The score screen goes last, after whatever follows it is in place. It may be the caller, so
    // nothing before this point may drop it.
    if (scores) scores->PrepareForRemoval();
    Drop(scores);
}

// Whether this opens or closes depends only on whether settings is set; sub matters only when
// opening. Callers that need one particular result must know the state first, as Restart does with
// its test.
void Main::SettingsToggle(int sub) {
    SndPreset::click();
    if (!settings) {
        SFX::playSound("snd_buttonsettingstab", SChan::gen, 1);
        if (!makers.settings) return Missing("settings");
        settings = makers.settings(Context(), true, -100, sub);
        if (!settings) return;
        settings_reference = settings.get();
        toplayer->addChild(settings);
        // The tint goes on the scene layer while the overlay stands in the top layer. Closing must
        // reset it, or the scene would stay tinted.
        Tint::col(*visualmaster, 0xFFFFFF, 0.5);
        if (course) course->AimingCancel();
    } else {
        SFX::playSound("snd_buttonback", SChan::gen, 1);
        settings->PrepareForRemoval();
        Drop(settings);
        // This is a raw pointer into the screen just dropped. Left set, the next
        // SettingsRefreshSelectors would call a destroyed object.
        settings_reference = nullptr;
        Data::mnav_pageID = -1;
        Tint::resetTint(*visualmaster);
        Data::NavRetrieveStored();
    }
}

void Main::SettingsRefreshSelectors() {
    if (settings_reference) settings_reference->RefreshSelectors();
}

void Main::BackButtonShow() {
    if (!backtomenubutton) return;
    // Only the first call after a hide resets the alpha, so repeated calls do not make the button
    // start again from invisible.
    if (!backbuttonpresent) backtomenubutton->setAlpha(0);
    backbuttonpresent = true;
    // backbuttonpresent stays true even when the button is not drawn because no mouse is in use.
    backtomenubutton->setVisible(Data::mouseInUse);
}

void Main::BackButtonHide() {
    if (backtomenubutton) backtomenubutton->setVisible(false);
    backbuttonpresent = false;
}

void Main::CloseCourseBeforeSwitch() {
    // The course belongs to the player whose store is open now; it must save there, before the
    // store is let go, not into the next player's record.
    if (scores) {
        scores->PrepareForRemoval();
        Drop(scores);
    }
    CloseCourse();
}

// Tears down what is shown, then builds again in one of two ways. With userswitch it starts from
// the open store: unlocks, then the entry course, the resume page or the main menu. Without it, it
// goes back to the view that was open, or to the main menu when openmenu is -1.
void Main::Restart(int openmenu, bool userswitch) {
    if (settings) SettingsToggle();
    Data::ClearTouchObjects();
    enum class Reopen { mainmenu, scores, course } reopen = Reopen::mainmenu;
    if (mainmenu) {
        mainmenu->PrepareForRemoval();
        Drop(mainmenu);
    } else if (scores) {
        // Stored before the screens go, because ReopenLastView needs the id once they no longer
        // exist.
        currentview = scores->CourseID();
        CloseCourse();
        scores->PrepareForRemoval();
        Drop(scores);
        if (openmenu != -1) reopen = Reopen::scores;
    } else if (course) {
        currentview = course->CourseID();
        CloseCourse();
        if (openmenu != -1) reopen = Reopen::course;
    }
    if (profile) {
        profile->CleanUp();
        Drop(profile);
    }

    if (userswitch) {
        // During the start sequence the title logo's sound may still be playing, and it is left to
        // finish.
        if (!loadseq) SndPreset::stopall();
        // Unlocks are worked out again from the records: any completed course counts, and a trip
        // also counts once its current hole reaches trip_unlock_thresh.
        for (int id = 0; id < CName::total; ++id) {
            const CourseRecord record(id);
            if (record.integer("completes") > 0) Data::UnlockCourseFromCourse(id);
            if (id >= storyCourseTot && record.integer("current_hole") >= trip_unlock_thresh)
                Data::UnlockCourseFromCourse(id);
        }
        const int current = GlobalRecord::integer("currentcourse");
        const CourseTable* table = Data::Course(current);
        // A course asked for on the command line opens straight away, once; a story course hides
        // the sky as its score screen would on the way in.
        const bool entry = entries->course >= 0 && !entryCourseOpened;
        if (entry) {
            entryCourseOpened = true;
            CourseAdd(entries->course, entries->hole);
        } else if (!GlobalRecord::flag("atmenu") && current != -1 && table && table->enabled && makers.profile) {
            profile = makers.profile(Context());
            if (profile) {
                visualmaster->addChild(profile);
                Set::SetupProfilePage(*profile, false, false);
            }
            sky->gotoAndStop(4);
        } else {
            MainMenuAdd(-2);
        }
        // Comes after the screens are made, since MainMenuAdd also shows the sky. Only an entry
        // into a story course ends up with it hidden.
        sky->setVisible(!entry || entries->course >= storyCourseTot);
        // UpdateResumePage counts its waiting time from this 0.
        loadinc = 0;
        loadseq = false;
        return;
    }

    SndPreset::stopall();
    switch (reopen) {
        case Reopen::mainmenu: MainMenuAdd(-2, openmenu); break;
        case Reopen::scores: ReopenLastView(false); break;
        case Reopen::course: ReopenLastView(true); break;
    }
}

void Main::ReopenLastView(bool inCourse) {
    if (inCourse) {
        CourseOpen(currentview);
    } else {
        OpenCourseView(currentview);
    }
    // Relies on Restart having closed the settings; were they still open, this call would close
    // them instead of showing the language page.
    SettingsToggle(SetType::language);
}

void Main::OpenCourseView(int courseID) {
    // A story course is entered through its score screen, whose play button resumes it.
    if (courseID < storyCourseTot) {
        ScoresAdd(courseID, true, 0, -200);
        SFX::playSound("snd_islandmusic1", SChan::music, mix.musicvol, -1);
    } else {
        CourseOpen(courseID);
    }
}

// Needs a profile to be set. The page leaves by itself once more than 90 frames were counted and
// the rank has been still for over 900 ms. Input ends it sooner, but is ignored on the first two
// frames, when loadinc is 0 and 1.
void Main::UpdateResumePage() {
    profile->Update();
    Set::TweenMov(*profile, 0.15);
    const double now = static_cast<double>(services_->clock.milliseconds());
    const bool rested = loadinc > 90 && now - profile->RankUpdateMs() > 900;
    const bool input = loadinc > 1 && SkipInput();
    ++loadinc;
    if (!rested && !input) return;
    ++Data::mnav_a;
    // Clears the release so that the screen opened below does not take it as its own.
    mouseb = 0;
    profile->CleanUp();
    Drop(profile);
    Data::profileview = -1;
    // Must precede ReturnToCourse, which starts the island music of a story course at this volume,
    // here silent.
    mix.musicvol = 0;
    ReturnToCourse();
}

void Main::ReturnToCourse() { OpenCourseView(GlobalRecord::integer("currentcourse")); }

}  // namespace nf
