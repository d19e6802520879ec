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
    // The aquarium, cloud-city and archive holes (course0_zones_aquarium.cpp, _cloudcity, _archive).
    void Aquarium1(PlayField& course, BallManager& ball);
    void Aquarium2(PlayField& course, BallManager& ball);
    void Aquarium3(PlayField& course, BallManager& ball);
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
        nullptr,                     nullptr,                     nullptr,  // the arena
        nullptr,                     nullptr,                     nullptr,  // the science holes
        &Course0_Zones::CloudCity1,  &Course0_Zones::CloudCity2,  &Course0_Zones::CloudCity3,
        &Course0_Zones::Archive1,    &Course0_Zones::Archive2,    &Course0_Zones::Archive3};
};

}  // namespace nf
