#pragma once
// Relic pickups: six strand-shaped markers drawn into a hole's floors. Each one the ball touches
// adds one unit of energy to the hole. This object reads the markers, keeps which are taken and
// which stage they belong to, and tests them against the ball; the course shows them (one sprite
// each in its pickup layer) and plays the effects of a take.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "course/green_projection.h"
#include "runtime/scene/container.h"

namespace nf {

class Collectables {
public:
    static constexpr int total = 6;
    static constexpr int frametot = 26, framewidth = 40, frameheight = 128;
    static constexpr double dna_scale = 0.3;

    // One pickup read from its marker. `floor` 0 marks a slot this hole leaves empty.
    struct ColInfo {
        int index = 0;   // the marker's child index in its floor's zone layer
        int gstate = 0;  // the stage it shows in (0: always)
        double xpos = 0, ypos = 0;  // model
        int zelev = 0;   // height code: above 100 lies below the floor
        int floor = 0;
        double sc = 1;   // the marker's x scale, which widens its reach
        int height() const;
    };

    // The ball as the pickup test sees it.
    struct BallPoint {
        double x = 0, y = 0, z = 0;
        int cfloor = 0;
        double size = 1;
    };

    explicit Collectables(const std::array<bool, total>& taken);

    // Reads the markers (class "Colzone", named "s<stage>t<height code>") from the hidden floors,
    // floor 1 up and each floor's zone layer from the last child to the first, and removes their
    // visible copies from `visibleGreens`. Slots past the hole's markers are emptied, so a hole
    // with fewer markers never keeps pickups of the one before.
    void GetFloorCols(const rt::Container& hiddenGreens, rt::Container* visibleGreens);

    // The pickups not yet taken whose stage shows and whose floor is the ball's or the one below,
    // within reach of the ball: 6·size + 11·sc across and 40 of the height 20 above the pickup.
    // Each is marked taken and counted; returns their slots in order.
    std::vector<int> Take(const BallPoint& ball);

    bool StageShown(const ColInfo& c) const { return c.gstate == 0 || c.gstate == currentcolstage; }
    // The stage to show from now; false when it was already shown.
    bool SetStage(int stage);
    void Reset();
    int CountTaken() const;

    // One sprite per pickup in the course's pickup layer, each with its image child "dna".
    void MakeSprites(rt::Container& colcont);
    // Each sprite at its pickup's point on the flat plane.
    void PositionCols(const GreenProjection& projection);
    // Shows the pickups of the stage now shown that are not taken (at scale 2 / greenZoom once
    // eased in) and sends the others away.
    void Open(bool relicmode, double greenZoom);
    // Sends every pickup not taken away (the hole's result shows).
    void Close();
    // One frame of the sprites easing toward their target scales.
    void EaseSprites();

    // The sound of the `collected`-th take of a hole on course `courseID`: each location pair has
    // its own run of six rising notes; the sixth repeats after that.
    static std::string CoilSound(int courseID, int collected);

    // Sheet cell shown on `frameCounter`: its top-left pixel in the 9-wide sheet.
    static rt::Point SheetCell(int frameCounter);

    int collected = 0;
    int currentcolstage = 0;
    std::array<ColInfo, total> col_info{};
    std::array<bool, total> colstate{};
    std::array<std::shared_ptr<rt::Container>, total> cols{};
    std::array<double, total> targetScale{};
};

}  // namespace nf
