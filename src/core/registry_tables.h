#pragma once
// The built-in tables of the registry: courses, story locations, the unlock chain, modifier
// bonuses, achievement orders and ball-skin frames. They never change while the game runs.

#include <array>
#include <string_view>

#include "enums/collections.h"
#include "enums/courses.h"

namespace nf {

struct CourseTable {
    std::string_view label;  // analytics path component
    int type;                // CType
    bool enabled;            // tested before a course is offered or unlocked
    int holetot;
    std::string_view music;  // library sound on the music channel while the course runs
};

struct StoryTable {
    std::string_view label;
};

// Marks a course that no other course unlocks.
inline constexpr int kNoUnlocker = -1;

namespace tables {

// A story course's label is its location's label, the kind and the two-digit course id.
inline constexpr std::array<CourseTable, CName::total> coursedata{{
    {"Story1_KEEP_Par_id00", CType::parmode, true, 18, "snd_controlmusic"},
    {"Story1_KEEP_Relic_id01", CType::relicmode, true, 18, "snd_controlmusic"},
    {"Story2_STAIRWAY_Par_id02", CType::parmode, true, 18, "snd_statusmusic"},
    {"Story2_STAIRWAY_Relic_id03", CType::relicmode, true, 18, "snd_statusmusic"},
    {"Story3_CAGE_Par_id04", CType::parmode, true, 18, "snd_cagemusic"},
    {"Story3_CAGE_Relic_id05", CType::relicmode, true, 18, "snd_cagemusic"},
    {"Trip1_id06", CType::abstract, true, 100, "snd_tripmusic0"},
    {"Trip2_id07", CType::abstract, true, 100, "snd_tripmusic1"},
    {"Trip3_id08", CType::abstract, true, 100, "snd_tripmusic2"},
    {"Trip4_id09", CType::abstract, true, 100, "snd_tripmusic3"},
}};

inline constexpr std::array<StoryTable, StoryName::total> storydata{{
    {"Story1_KEEP"},
    {"Story2_STAIRWAY"},
    {"Story3_CAGE"},
}};

// keep_par is unlocked with a new record and the relic courses by rank, so they have no unlocker.
inline constexpr std::array<int, CName::total> course_unlockedby{
    kNoUnlocker,        // keep_par
    kNoUnlocker,        // keep_relic
    CName::keep_par,    // stairway_par
    kNoUnlocker,        // stairway_relic
    CName::stairway_par,  // cage_par
    kNoUnlocker,        // cage_relic
    CName::keep_par,    // geometry
    CName::geometry,    // colour
    CName::colour,      // mantle
    CName::mantle,      // tropical
};

// Bonus of each trip modifier in percent.
inline constexpr std::array<int, ModType::total> modvalue{0, 20, 20, 40, 40};

// The achievements the profile shows, in the order it lists and numbers them.
inline constexpr std::array<int, 25> ach_reorder{
    AchType::firstlevelup,  AchType::holeinone,    AchType::Albatross,     AchType::zipwire,
    AchType::lizard,        AchType::payrespects,  AchType::museuminone,   AchType::loc0underpar,
    AchType::cocktail,      AchType::noburst,      AchType::keepcool,      AchType::deliverintact,
    AchType::loc1underpar,  AchType::calculated,   AchType::roofsurfer,    AchType::roofhopper,
    AchType::spintop,       AchType::loc2underpar, AchType::parballking,   AchType::dripwizard,
    AchType::survivor,      AchType::dancer,       AchType::castironfeet,  AchType::sealegs,
    AchType::pokedin,
};

// The five achievements of each story location, as its home-menu column shows them.
inline constexpr std::array<std::array<int, 5>, StoryName::total> ach_coursemap{{
    {AchType::zipwire, AchType::lizard, AchType::payrespects, AchType::museuminone,
     AchType::loc0underpar},
    {AchType::noburst, AchType::cocktail, AchType::keepcool, AchType::deliverintact,
     AchType::loc1underpar},
    {AchType::calculated, AchType::roofsurfer, AchType::roofhopper, AchType::spintop,
     AchType::loc2underpar},
}};

// The ball-clip frame of each ball skin; every display of a skin goes through it.
inline constexpr std::array<int, BSkin::total> skinframe{
    BType::orange,     BType::pink,    BType::goldball, BType::chromenomirror, BType::dung,
    BType::cheese,     BType::pingpong, BType::oceanglobe, BType::electro,     BType::happy,
    BType::grumpy,     BType::crystal, BType::rainbow,
};

}  // namespace tables
}  // namespace nf
