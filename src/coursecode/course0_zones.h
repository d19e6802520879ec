#pragma once
// The keep's zone script: every physics pass declares the current hole's zones, hazards and
// transfers in a fixed order, then runs the cup test while holes remain and the ball is neither
// oversized nor kept out of the cup. Each hole is one branch; the arena holes share rows after
// their own.

#include <array>

#include "coursecode/course_zones_base.h"
#include "enums/courses.h"

namespace nf {

class Course0_Zones final : public Course_ZonesBase {
public:
    void FrameZones(PlayField& course, BallManager& ball) override;

private:
    using Branch = void (Course0_Zones::*)(PlayField&, BallManager&);
    void Rainforest1(PlayField& course, BallManager& ball);
    void Rainforest2(PlayField& course, BallManager& ball);
    void Rainforest3(PlayField& course, BallManager& ball);
    // The other holes, by group (course0_zones_aquarium.cpp, _arena, _science, _cloudcity, _archive).
    void Aquarium1(PlayField& course, BallManager& ball);
    void Aquarium2(PlayField& course, BallManager& ball);
    void Aquarium3(PlayField& course, BallManager& ball);
    void Arena1(PlayField& course, BallManager& ball);
    void Arena2(PlayField& course, BallManager& ball);
    void Arena3(PlayField& course, BallManager& ball);
    void Science1(PlayField& course, BallManager& ball);
    void Science2(PlayField& course, BallManager& ball);
    void Science3(PlayField& course, BallManager& ball);
    void CloudCity1(PlayField& course, BallManager& ball);
    void CloudCity2(PlayField& course, BallManager& ball);
    void CloudCity3(PlayField& course, BallManager& ball);
    void Archive1(PlayField& course, BallManager& ball);
    void Archive2(PlayField& course, BallManager& ball);
    void Archive3(PlayField& course, BallManager& ball);

    // The branches by hole index, in hole order.
    static constexpr std::array<Branch, C0holes::total> kBranches{
        &Course0_Zones::Rainforest1, &Course0_Zones::Rainforest2, &Course0_Zones::Rainforest3,
        &Course0_Zones::Aquarium1,   &Course0_Zones::Aquarium2,   &Course0_Zones::Aquarium3,
        &Course0_Zones::Arena1,      &Course0_Zones::Arena2,      &Course0_Zones::Arena3,
        &Course0_Zones::Science1,    &Course0_Zones::Science2,    &Course0_Zones::Science3,
        &Course0_Zones::CloudCity1,  &Course0_Zones::CloudCity2,  &Course0_Zones::CloudCity3,
        &Course0_Zones::Archive1,    &Course0_Zones::Archive2,    &Course0_Zones::Archive3};
};

}  // namespace nf
