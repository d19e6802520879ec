#pragma once
// The keep's zone script: every physics pass declares the current hole's zones, hazards and
// transfers in a fixed order, then runs the cup test while holes remain and the ball is neither
// oversized nor kept out of the cup. Each hole is one branch; a hole without a branch yet plays on
// its floors and cup alone.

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

    // The branches by hole index, in hole order.
    static constexpr std::array<Branch, C0holes::total> kBranches{
        &Course0_Zones::Rainforest1, &Course0_Zones::Rainforest2, &Course0_Zones::Rainforest3};
};

}  // namespace nf
