#pragma once
// The keep's hole machinery: per hole it plays the build-in section of the course animation,
// sets the hole up (ambience, build sound, ball skin, rolling and wall materials, camera,
// waypoint) and every frame picks the ball's layer among the artwork and the occlusion mask's
// frame. Each hole is one branch, in hole order, and after the last hole the end sequence runs; a
// hole without a branch yet shows its build-in and nothing more.

#include <array>
#include <memory>
#include <string_view>

#include "clips/cloud_city_cloud.h"
#include "coursecode/archive_chunks.h"
#include "coursecode/cloud_city_memorial.h"
#include "coursecode/cloud_city_tower.h"
#include "coursecode/course_control_base.h"
#include "enums/courses.h"

namespace nf {

class Course0_Control final : public Course_ControlBase {
public:
    explicit Course0_Control(std::shared_ptr<rt::Clip> courseAnimation) { Init(std::move(courseAnimation)); }
    void CheckState(Course& course) override;

    // The archive's reveal queue (-1 idle, 0 hide, n reveal chunk n next).
    int chunkqueue() const { return archive_.chunkqueue; }
    // The interior of the second cloud-city hole the ball is in (0 outside).
    int current_interior() const { return tower_.current_interior; }

private:
    using Branch = void (Course0_Control::*)(Course&);
    void Rainforest1(Course& course);
    void Rainforest2(Course& course);
    void Rainforest3(Course& course);
    // Now and then a vandal's call and a shaken tree, off the shell's frame counter.
    void Vandals(Course& course);
    // The aquarium (course0_control_aquarium.cpp).
    void Aquarium1(Course& course);
    void Aquarium2(Course& course);
    void Aquarium3(Course& course);
    // The arena and science holes (course0_control_arena.cpp, course0_control_science.cpp).
    void Arena1(Course& course);
    void Arena2(Course& course);
    void Arena3(Course& course);
    void Science1(Course& course);
    void Science2(Course& course);
    void Science3(Course& course);
    // The cloud city (course0_control_cloudcity.cpp).
    void CloudCity1(Course& course);
    void CloudCity2(Course& course);
    void CloudCity3(Course& course);
    // The archive and the course's end (course0_control_archive.cpp, course0_control_end.cpp).
    void Archive1(Course& course);
    void Archive2(Course& course);
    void Archive3(Course& course);
    void EndSequence(Course& course);
    // The build-in of the current hole and, when it comes (1) or comes back (2), the hole's setup.
    void BuildIn(Course& course);
    // The build-in alone, from the hole's label to `nextLabel`: for holes set up by their branch.
    void Build(std::string_view nextLabel);
    // Shows the mask frame labelled `label` (frame 1, which cuts nothing, when the mask lacks it or
    // the label is empty).
    void Mask(Course& course, std::string_view label);
    // Marks the zone clip `name` of `floor` with the hole flag (none when the floor lacks it).
    void Waypoint(Course& course, int floor, std::string_view name);
    // True once when the course animation's current label contains `cue`.
    bool Cue(std::string_view cue);
    // Shows frame `frame` of the part `name` of floor `floor`'s floor shape, on the collision
    // floors and the plain greens alike.
    static void FloorShape(Course& course, int floor, std::string_view name, int frame);
    // The drifting clouds of the hole's "clouds" layer, made once per layer.
    void AddClouds();

    // The archive's grid: the hold on the ball and the markers, one reveal step a frame, and the
    // salvage pass (course0_control_archive.cpp).
    void ArchiveHole(int hole);
    void ChunksSetup(Course& course, int floor, int count, bool restore = false, std::string_view label = {});
    void ChunksQueueCheck(int count, std::string_view label = {});
    void ArchivePass(Course& course, int count, int stage, int laststage);

    static constexpr std::array<Branch, C0holes::total> kBranches{
        &Course0_Control::Rainforest1, &Course0_Control::Rainforest2, &Course0_Control::Rainforest3,
        &Course0_Control::Aquarium1,   &Course0_Control::Aquarium2,   &Course0_Control::Aquarium3,
        &Course0_Control::Arena1,      &Course0_Control::Arena2,      &Course0_Control::Arena3,
        &Course0_Control::Science1,    &Course0_Control::Science2,    &Course0_Control::Science3,
        &Course0_Control::CloudCity1,  &Course0_Control::CloudCity2,  &Course0_Control::CloudCity3,
        &Course0_Control::Archive1,    &Course0_Control::Archive2,    &Course0_Control::Archive3};

    ArchiveChunks archive_{0};
    CloudField clouds_;
    CandleRing ring_;
    TowerInteriors tower_;
    bool sparkled_ = false;  // the third cloud-city hole's window burst, once
    // The bottom interior's two transaction clips take turns; the clock of the last one.
    int transaction = 0;
    int stopwatch_trans = 0;
};

}  // namespace nf
