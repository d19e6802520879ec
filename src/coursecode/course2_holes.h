#pragma once
// The hole table of story location 2, shared by its par and relic courses, and its core tints.

#include "coursecode/story_holes.h"

namespace nf {

class Course2_Holes {
public:
    // Writes every column of every row, rows in hole order, and returns the same table.
    static HoleTable& data(HoleTable& table);
    static void tintcore(int core, rt::DisplayObject& clip);
};

}  // namespace nf
