#pragma once
// A container's children by name: for each name, the first child (lowest index) carrying it and how
// many do. The zone tests of the physics look names up thousands of times a frame, so this is an
// open-addressed table with the hash kept beside each name: a lookup is one hash of the name, a probe
// or two comparing hashes, and one comparison of the name itself.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class DisplayObject;

class NameIndex {
public:
    struct Entry {
        DisplayObject* first = nullptr;
        int count = 0;
    };

    Entry* find(std::string_view name) { return const_cast<Entry*>(std::as_const(*this).find(name)); }
    const Entry* find(std::string_view name) const {
        if (used_ == 0) return nullptr;
        const Slot& s = slots_[slotOf(name, hashOf(name))];
        return s.hash == 0 ? nullptr : &s.entry;
    }
    // The entry of `name`, made empty (count 0) when the name is new.
    Entry& at(std::string_view name);
    void erase(std::string_view name);

private:
    struct Slot {
        uint64_t hash = 0;  // 0: an empty slot
        std::string name;
        Entry entry;
    };
    // Instance names are mostly 4 to 16 bytes: those take two overlapping loads and one mix.
    static uint64_t load(const char* p, size_t n) {
        uint64_t w = 0;
        std::memcpy(&w, p, n);
        return w;
    }
    static uint64_t hashOf(std::string_view name) {
        const char* p = name.data();
        const size_t n = name.size();
        uint64_t h = 0x9E3779B97F4A7C15ull * (n + 1);
        if (n >= 8) {
            for (size_t i = 0; i + 8 < n; i += 8) h = (h ^ load(p + i, 8)) * 0xFF51AFD7ED558CCDull;
            h ^= load(p + n - 8, 8);
        } else if (n >= 4) {
            h ^= load(p, 4) << 32 | load(p + n - 4, 4);
        } else {
            for (size_t i = 0; i < n; ++i) h ^= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
        }
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 32;  // the slot comes from the low bits
        return h | (uint64_t{1} << 63);  // never 0, which marks an empty slot
    }
    // Called once the hashes match, so nearly always true: compared by the same loads as the hash.
    static bool same(const std::string& a, std::string_view b) {
        const size_t n = b.size();
        if (a.size() != n) return false;
        const char* p = a.data();
        const char* q = b.data();
        if (n >= 8) {
            for (size_t i = 0; i + 8 < n; i += 8) {
                if (load(p + i, 8) != load(q + i, 8)) return false;
            }
            return load(p + n - 8, 8) == load(q + n - 8, 8);
        }
        if (n >= 4) return load(p, 4) == load(q, 4) && load(p + n - 4, 4) == load(q + n - 4, 4);
        for (size_t i = 0; i < n; ++i) {
            if (p[i] != q[i]) return false;
        }
        return true;
    }
    // The slot holding `name`, or the empty one it would take.
    size_t slotOf(std::string_view name, uint64_t hash) const {
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.hash == 0 || (s.hash == hash && same(s.name, name))) return i;
        }
    }
    void grow();

    std::vector<Slot> slots_;  // a power of two long, at most half full
    size_t used_ = 0;
};

}  // namespace rt
