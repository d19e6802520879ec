/*
 * Keeps the open-addressed table probeable as names come and go: adding doubles it before it
 * passes half full, so a probe always meets an empty slot, and erasing closes the gap it leaves.
 * Both can move entries, so an Entry reference or pointer holds only until the next at() or
 * erase().
 */
#include "runtime/scene/name_index.h"

#include <utility>

namespace rt {

NameIndex::Entry& NameIndex::at(std::string_view name) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    const uint64_t hash = hashOf(name);
    Slot& s = slots_[slotOf(name, hash)];
    if (s.hash == 0) {
        s.hash = hash;
        s.name = name;
        s.entry = {};
        ++used_;
    }
    return s.entry;
}

void NameIndex::erase(std::string_view name) {
    if (used_ == 0) return;
    const size_t mask = slots_.size() - 1;
    size_t hole = slotOf(name, hashOf(name));
    if (slots_[hole].hash == 0) return;
    // Close the gap: a later name of the same run moves back unless its home lies after the gap.
    for (size_t j = (hole + 1) & mask; slots_[j].hash != 0; j = (j + 1) & mask) {
        const size_t home = slots_[j].hash & mask;
        // With 8 slots, hole 6 and j wrapped round to 1, a name with home 7 stays, while one with
        // home 5 moves, or its probe would stop at the gap.
        const bool staysPut = hole < j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (staysPut) continue;
        slots_[hole] = std::move(slots_[j]);
        hole = j;
    }
    slots_[hole] = Slot{};
    --used_;
}

void NameIndex::grow() {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 8 : slots_.size() * 2));
    const size_t mask = slots_.size() - 1;
    for (Slot& s : old) {
        if (s.hash == 0) continue;
        size_t i = s.hash & mask;
        while (slots_[i].hash != 0) i = (i + 1) & mask;
        slots_[i] = std::move(s);
    }
}

}  // namespace rt
