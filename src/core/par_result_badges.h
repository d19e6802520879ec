#pragma once
// The six par-result word badges ("eagle", "birdie", "par", ...), rendered once per language: the
// word in its result colour with a stepped shadow to the upper right, flattened into one bitmap.
// Index i serves a result of i - 4 strokes against par; the last serves every result over par.

namespace nf {

class ParResultBadges {
public:
    // Renders all six into Data::parresultbitmaps (library symbol "ParResult").
    static void Make();
};

}  // namespace nf
