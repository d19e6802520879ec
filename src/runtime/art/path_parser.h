#pragma once
// Reads the path strings of the art files: SVG-like commands M, L, H, V, Q, C and Z, absolute in
// capitals and relative in small letters, numbers parted by spaces or commas. A command letter may
// be left out when it repeats (after M, further pairs are lines).

#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw/vector.h"

namespace rt {

struct PathParse {
    std::vector<PathCommand> commands;
    std::string error;  // empty when the whole string was read
};

PathParse parsePath(std::string_view d);

}  // namespace rt
