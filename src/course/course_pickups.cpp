// The course's side of relic pickups: reading them for each hole, placing and showing them, and
// the effects of a take (stars, the ball's ring and flare, the energy count and its sound).

#include <algorithm>
#include <string>

#include "core/pmanager.h"
#include "course/collectables.h"
#include "course/course.h"
#include "enums/play.h"
#include "runtime/scene/clip.h"

namespace nf {

void Course::GetFloorCols() {
    if (cols && floors) cols->GetFloorCols(*floors, visgreens.get());
}

void Course::PositionCols() {
    if (cols) cols->PositionCols(projection());
}

void Course::CheckCollected() {
    if (!cols) return;
    const std::vector<int> taken = cols->Take({ball.xp, ball.yp, ball.zp, ball.cfloor, ball.size});
    for (int i : taken) {
        if (const auto& sprite = cols->cols[static_cast<size_t>(i)]) {
            sprite->setScale(1);
            if (rt::DisplayObject* image = sprite->childNamed("dna")) image->setVisible(false);
            if (colcont)
                PManager::collectablestars(*colcont, {sprite->x(), sprite->y() - 15 * Collectables::dna_scale},
                                           2 / green_zoom);
        }
        if (auto* ring = ballobjects ? ballobjects->childNamed<rt::Clip>("wring") : nullptr) ring->gotoAndPlay(1);
        ++ball.turncolcount;
        ++power;
        playSound(Collectables::CoilSound(courseID, cols->collected), SChan::gen, 0.5, 0, ball.ballspeakerpan);
        BallFlare();
    }
}

}  // namespace nf
