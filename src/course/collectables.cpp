/*
 * Turns marker children of the floors into pickup slots, tests them against the ball and drives
 * one sprite per slot. One slot number indexes col_info, colstate, cols and targetScale alike.
 * GetFloorCols must fill the slots before PositionCols and Open use them. Open and Close mostly
 * set target scales, and EaseSprites then moves the sprites toward them frame by frame.
 */
#include "course/collectables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace nf {

namespace {

// The whole number at the start of `text`, 0 when there is none.
int LeadingInt(std::string_view text) {
    // from_chars leaves the value alone when it fails, so text without a leading number gives this
    // 0.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int StageOf(std::string_view name) {
    const size_t s = name.find('s');
    // Reads a single digit after the first "s": "s2t130" gives stage 2.
    return s == std::string_view::npos || s + 1 >= name.size() ? 0 : LeadingInt(name.substr(s + 1, 1));
}

int HeightCodeOf(std::string_view name) {
    const size_t t = name.find('t');
    // Takes all the digits after the first "t": "s2t130" gives 130.
    return t == std::string_view::npos ? 0 : LeadingInt(name.substr(t + 1));
}

}  // namespace

int Collectables::ColInfo::height() const {
    // On floor 2, code 30 gives 230, while code 130 becomes -30 and gives 170.
    const int e = zelev > 100 ? 100 - zelev : zelev;
    return floor * 100 + e;
}

Collectables::Collectables(const std::array<bool, total>& taken) : colstate(taken) {}

void Collectables::GetFloorCols(const rt::Container& hiddenGreens, rt::Container* visibleGreens) {
    col_info = {};
    // Next free slot. Once all slots are full, further markers are neither read nor removed from
    // the visible floors.
    int n = 0;
    for (int floor = 1; floor <= 9 && n < total; ++floor) {
        const std::string path = "l" + std::to_string(floor) + ".mov.zones";
        const auto* zones = hiddenGreens.descendantNamed<rt::Container>(path);
        if (!zones) continue;
        auto* shownZones = visibleGreens ? visibleGreens->descendantNamed<rt::Container>(path) : nullptr;
        // Going backwards keeps the remaining indexes valid while children are removed from the
        // visible layer, which is matched to the hidden one by index alone.
        for (int i = zones->numChildren() - 1; i >= 0 && n < total; --i) {
            const auto marker = zones->childAt(i);
            if (marker->className() != "Colzone") continue;
            col_info[n] = {i, StageOf(marker->name()), marker->x(), marker->y(), HeightCodeOf(marker->name()), floor,
                           marker->scaleX()};
            if (shownZones && i < shownZones->numChildren()) shownZones->removeChildAt(i);
            ++n;
        }
    }
}

std::vector<int> Collectables::Take(const BallPoint& ball) {
    std::vector<int> taken;
    for (int i = 0; i < total; ++i) {
        const ColInfo& c = col_info[i];
        if (c.floor == 0 || colstate[i] || !StageShown(c)) continue;
        if (c.floor != ball.cfloor && c.floor != ball.cfloor - 1) continue;
        const double d = std::hypot(ball.x - c.xpos, ball.y - c.ypos);
        // At size 1 and scale 1 the reach is 17 across; a pickup at height 200 is taken with the
        // ball's z between 180 and 260.
        if (d < 6 * ball.size + 11 * c.sc && std::abs(ball.z - c.height() - 20) < 40) {
            colstate[i] = true;
            ++collected;
            taken.push_back(i);
        }
    }
    return taken;
}

// Only records the stage; the sprites follow at the next Open.
bool Collectables::SetStage(int stage) {
    if (stage == currentcolstage) return false;
    currentcolstage = stage;
    return true;
}

// Keeps the slots and the current stage, so the same pickups can be taken again.
void Collectables::Reset() {
    colstate = {};
    collected = 0;
}

int Collectables::CountTaken() const {
    int n = 0;
    for (bool t : colstate) n += t ? 1 : 0;
    return n;
}

void Collectables::MakeSprites(rt::Container& colcont) {
    for (auto& sprite : cols) {
        sprite = std::make_shared<rt::Container>();
        sprite->setScale(0);
        auto image = std::make_shared<rt::Container>();
        image->setName("dna");
        image->setVisible(false);
        // Puts the sprite's origin at the image's middle, near its foot: 6 left and about 35.7 up.
        image->setPosition(-framewidth * dna_scale * 0.5, -frameheight * dna_scale * 0.93);
        image->setScale(dna_scale);
        sprite->addChild(image);
        colcont.addChild(sprite);
    }
}

void Collectables::PositionCols(const GreenProjection& projection) {
    for (int i = 0; i < total; ++i) {
        if (!cols[i]) continue;
        const ColInfo& c = col_info[i];
        const rt::Point p = projection.flat(c.xpos, c.ypos, c.height());
        cols[i]->setPosition(p.x, p.y);
    }
}

void Collectables::Open(bool relicmode, double greenZoom) {
    for (int i = 0; i < total; ++i) {
        if (!cols[i]) continue;
        rt::DisplayObject* image = cols[i]->childNamed("dna");
        if (relicmode && col_info[i].floor != 0 && !colstate[i] && StageShown(col_info[i])) {
            // Only a hidden image starts again from nothing; one already showing keeps its scale,
            // so a repeated Open causes no flicker.
            if (image && !image->visible()) cols[i]->setScale(0);
            if (image) image->setVisible(true);
            targetScale[i] = 2 / greenZoom;
        } else {
            // The image stays visible so that EaseSprites can still shrink it.
            targetScale[i] = 0;
        }
    }
}

void Collectables::Close() {
    // Taken pickups are passed over and keep the target scale they have.
    for (int i = 0; i < total; ++i)
        if (!colstate[i]) targetScale[i] = 0;
}

void Collectables::EaseSprites() {
    for (int i = 0; i < total; ++i) {
        if (!cols[i]) continue;
        const rt::DisplayObject* image = cols[i]->childNamed("dna");
        if (!image || !image->visible()) continue;
        const double s = cols[i]->scaleX();
        cols[i]->setScale(s + (targetScale[i] - s) * 0.1);
    }
}

std::string Collectables::CoilSound(int courseID, int collected) {
    // Course 5 with a seventh take gives "snd_coil2_6".
    return "snd_coil" + std::to_string(courseID / 2 % 3) + "_" + std::to_string(std::min(6, collected));
}

rt::Point Collectables::SheetCell(int frameCounter) {
    // Counter 36 wraps to cell 10, the second cell of the second row: (40, 128).
    const int cell = frameCounter % frametot;
    return {static_cast<double>(cell % 9 * framewidth), static_cast<double>(cell / 9 * frameheight)};
}

}  // namespace nf
