#pragma once
// Courses, story locations and the story holes. Course ids and hole indices are stored in the save
// record (course record keys, unlock lists, current hole), so values and order must never change.

#include "enums/enum_names.h"

namespace nf {

// Course id: 0 to 5 story courses (location = id / 2; even id par course, odd id relic course),
// 6 to 9 the trips.
struct CName {
    static constexpr int keep_par = 0;
    static constexpr int keep_relic = 1;
    static constexpr int stairway_par = 2;
    static constexpr int stairway_relic = 3;
    static constexpr int cage_par = 4;
    static constexpr int cage_relic = 5;
    static constexpr int geometry = 6;
    static constexpr int colour = 7;
    static constexpr int mantle = 8;
    static constexpr int tropical = 9;
    static constexpr int total = 10;
};

// The story locations; index of the story-location table and the per-location achievement rows.
struct StoryName {
    static constexpr int keep = 0;
    static constexpr int stairway = 1;
    static constexpr int cage = 2;
    static constexpr int total = 3;
};

// Kind of a course in the course table.
struct CType {
    static constexpr int parmode = 0;
    static constexpr int relicmode = 1;
    static constexpr int abstract = 2;
    static constexpr int total = 3;
};

// Hole indices of location 0. The names are also the frame labels of the location's artwork.
struct C0holes {
    static constexpr int rainforest1 = 0;
    static constexpr int rainforest2 = 1;
    static constexpr int rainforest3 = 2;
    static constexpr int aquarium1 = 3;
    static constexpr int aquarium2 = 4;
    static constexpr int aquarium3 = 5;
    static constexpr int arena1 = 6;
    static constexpr int arena2 = 7;
    static constexpr int arena3 = 8;
    static constexpr int science1 = 9;
    static constexpr int science2 = 10;
    static constexpr int science3 = 11;
    static constexpr int cloudcity1 = 12;
    static constexpr int cloudcity2 = 13;
    static constexpr int cloudcity3 = 14;
    static constexpr int archive1 = 15;
    static constexpr int archive2 = 16;
    static constexpr int archive3 = 17;
    static constexpr int total = 18;
    static constexpr EnumNames<total> names{
        "rainforest1", "rainforest2", "rainforest3", "aquarium1",  "aquarium2",  "aquarium3",
        "arena1",      "arena2",      "arena3",      "science1",   "science2",   "science3",
        "cloudcity1",  "cloudcity2",  "cloudcity3",  "archive1",   "archive2",   "archive3"};
};

// Hole indices of location 1.
struct C1holes {
    static constexpr int inflatable1 = 0;
    static constexpr int inflatable2 = 1;
    static constexpr int inflatable3 = 2;
    static constexpr int topiary1 = 3;
    static constexpr int topiary2 = 4;
    static constexpr int topiary3 = 5;
    static constexpr int party1 = 6;
    static constexpr int party2 = 7;
    static constexpr int party3 = 8;
    static constexpr int statue1 = 9;
    static constexpr int statue2 = 10;
    static constexpr int statue3 = 11;
    static constexpr int mining1 = 12;
    static constexpr int mining2 = 13;
    static constexpr int mining3 = 14;
    static constexpr int war1 = 15;
    static constexpr int war2 = 16;
    static constexpr int war3 = 17;
    static constexpr int total = 18;
    static constexpr EnumNames<total> names{
        "inflatable1", "inflatable2", "inflatable3", "topiary1", "topiary2", "topiary3",
        "party1",      "party2",      "party3",      "statue1",  "statue2",  "statue3",
        "mining1",     "mining2",     "mining3",     "war1",     "war2",     "war3"};
};

// Hole indices of location 2.
struct C2holes {
    static constexpr int holiday1 = 0;
    static constexpr int holiday2 = 1;
    static constexpr int holiday3 = 2;
    static constexpr int golf1 = 3;
    static constexpr int golf2 = 4;
    static constexpr int golf3 = 5;
    static constexpr int ice1 = 6;
    static constexpr int ice2 = 7;
    static constexpr int ice3 = 8;
    static constexpr int lens1 = 9;
    static constexpr int lens2 = 10;
    static constexpr int lens3 = 11;
    static constexpr int utopia1 = 12;
    static constexpr int utopia2 = 13;
    static constexpr int utopia3 = 14;
    static constexpr int doomsday1 = 15;
    static constexpr int doomsday2 = 16;
    static constexpr int doomsday3 = 17;
    static constexpr int total = 18;
    static constexpr EnumNames<total> names{
        "holiday1", "holiday2", "holiday3", "golf1",    "golf2",     "golf3",
        "ice1",     "ice2",     "ice3",     "lens1",    "lens2",     "lens3",
        "utopia1",  "utopia2",  "utopia3",  "doomsday1", "doomsday2", "doomsday3"};
};

// Columns of a story hole-table row.
struct HParam {
    static constexpr int holefloor = 0;
    static constexpr int holezp = 1;
    static constexpr int holepar = 2;
    static constexpr int flagpoint = 3;
    static constexpr int flagheight = 4;
    static constexpr int launchfloor = 5;
    static constexpr int launchzp = 6;
    static constexpr int launchxv = 7;
    static constexpr int launchyv = 8;
    static constexpr int launchzv = 9;
    static constexpr int greenxp = 10;
    static constexpr int greenyp = 11;
    static constexpr int greensc = 12;
    static constexpr int artworked = 13;
    static constexpr int total = 14;
};

}  // namespace nf
