#pragma once
// A container's children by name: for each name, the first child (lowest index) carrying it and how
// many do. The zone tests of the physics look names up thousands of times a frame, so this is an
// open-addressed table with the hash kept beside each name: a lookup is one hash of the name, a probe
// or two comparing hashes, and one comparison of the name itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class DisplayObject;

class NameIndex {
public:
    struct Entry {
        DisplayObject* first = nullptr;
        int count = 0;
    };

    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;
    // The entry of `name`, made empty (count 0) when the name is new.
    Entry& at(std::string_view name);
    void erase(std::string_view name);

private:
    struct Slot {
        uint64_t hash = 0;  // 0: an empty slot
        std::string name;
        Entry entry;
    };
    static uint64_t hashOf(std::string_view name);
    size_t slotOf(std::string_view name, uint64_t hash) const;  // its slot, or the empty one it would take
    void grow();

    std::vector<Slot> slots_;  // a power of two long, at most half full
    size_t used_ = 0;
};

}  // namespace rt
