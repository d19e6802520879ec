/*
 * Shifts and xors the state three times, then scales it.
 */
#include "shell/xorandom.h"

namespace nf {

double XORandom::Next() {
    seed ^= seed << 21;
    seed ^= seed >> 3;
    seed ^= seed << 4;
    return seed / 4294967295.0;
}

}  // namespace nf
