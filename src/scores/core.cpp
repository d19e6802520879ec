/*
 * Turns the stored points of three holes into the look of a core clip and decides when its relic
 * counts as found. Setup comes first: it picks the frames, stores `coreID` on the clip and shows
 * either the relic or the dna. DNAUpdate then runs once per frame, reads `coreID` back, recomputes
 * the fraction and moves the ring toward it. The relic's visibility is the state they share: once
 * it is visible, the find does not run again.
 */
#include "scores/core.h"

#include <algorithm>
#include <cmath>

#include "core/course_record.h"
#include "core/global_record.h"
#include "core/pmanager.h"
#include "core/score_bank.h"
#include "core/set.h"
#include "core/tint.h"
#include "enums/collections.h"
#include "runtime/scene/clip.h"
#include "scores/reward.h"

namespace nf {

namespace {

std::shared_ptr<rt::Clip> Part(const rt::Container& parent, std::string_view name) {
    return parent.childAs<rt::Clip>(name);
}

// A repeated call changes nothing, since an arrow skin already unlocked is refused and the skin
// just stays on frame 2.
void ShowGold(rt::Clip& relic, int index) {
    if (GlobalRecord::realEntry("bestrelic", index) < 1) return;
    Reward::Arrowskin_Unlock(ASkin::psyc);
    if (auto skin = Part(relic, "skin")) skin->gotoAndStop(2);
}

}  // namespace

// 15000 points give 0.5 and frame 50. 24000 give 0.8 and frame 20, which is not yet below
// kFoundFrame. A fraction of 1.5 would give -50 and is held at frame 1.
int Core::RingTarget(double fraction) { return std::max(1, 100 - static_cast<int>(std::floor(fraction * 100))); }

double Core::GetDNATotal(int core, int bank, int courseID) {
    const rt::StoreValue* record = CourseRecord::data(courseID);
    int points = 0;
    if (record) {
        for (int hole = core * 3; hole < core * 3 + 3; ++hole)
            points += std::max(0, ScoreBank::holeValue(*record, bank, hole, "points"));
    }
    const double fraction = static_cast<double>(points) / kPointsForFull;
    const int relic = RelicIndex(courseID, core);
    // The best only rises, and it is written here before DNAUpdate calls ShowGold, so a core that
    // reaches full points turns gold in the same frame.
    if (bank != SBank::bestholes && fraction > GlobalRecord::realEntry("bestrelic", relic))
        GlobalRecord::setEntry("bestrelic", relic, fraction);
    return fraction;
}

void Core::Setup(rt::Clip& clip, int core, int courseID, TintFunction tint) {
    const int id = std::min(5, core);
    clip.setField("coreID", id);
    if (auto unit = Part(clip, "coreunit")) {
        unit->gotoAndStop(id + 1);
        if (auto cylinder = unit->childByName("cylinder"); cylinder && tint) tint(id, *cylinder);
        if (auto top = Part(*unit, "top")) {
            top->gotoAndStop(id + 1);
            if (tint) tint(id, *top);
        }
    }
    auto progress = Part(clip, "relicprogress");
    if (!progress) return;
    progress->setScale(0);
    progress->setField("sctarg", 1.0);
    auto dna = progress->childByName("dna");
    if (dna && tint) tint(id, *dna);
    if (auto ring = Part(*progress, "progressring")) ring->gotoAndStop(100);
    const int relicIndex = RelicIndex(courseID, id);
    auto relic = Part(*progress, "relic");
    if (relic) {
        relic->gotoAndStop(relicIndex + 1);
        // Frame 1 clears a gold skin left from an earlier relic, so this has to come before
        // ShowGold.
        if (auto skin = Part(*relic, "skin")) skin->gotoAndStop(1);
        ShowGold(*relic, relicIndex);
    }
    const bool found = GlobalRecord::entry("species", relicIndex) != -1;
    if (dna) dna->setVisible(!found);
    if (relic) {
        relic->setVisible(found);
        relic->setField("colfade", 0.0);
    }
}

void Core::DNAUpdate(rt::Clip& clip, int bank, int courseID) {
    auto progress = Part(clip, "relicprogress");
    if (!progress) return;
    Set::TweenMov(*progress, 0.2);
    const int id = static_cast<int>(clip.number("coreID"));
    const double fraction = bank == SBank::bestholes ? 0 : GetDNATotal(id, bank, courseID);
    const int target = RingTarget(fraction);
    auto ring = Part(*progress, "progressring");
    auto relic = Part(*progress, "relic");
    if (ring) {
        ring->setField("frmtarg", target);
        Set::TweenFrame(*ring, 0.2);
        const double eased = ring->number("frmcurrent", ring->currentFrame());
        // The wanted and the eased frame must both be past the mark, so the find waits for the
        // ring to fill on screen.
        if (target < kFoundFrame && eased < kFoundFrame && relic && !relic->visible()) {
            const int relicIndex = RelicIndex(courseID, id);
            ShowGold(*relic, relicIndex);
            if (auto dna = progress->childByName("dna")) dna->setVisible(false);
            relic->setVisible(true);
            relic->setField("colfade", 1.0);
            const rt::Point centre{ring->x(), ring->y()};
            PManager::collectablestars(*progress, centre, 4);
            Reward::Species_Unlock(relicIndex);
        }
    }
    if (relic) Tint::colFade(*relic, 0xFFFFFF, 0.04);
}

}  // namespace nf
