#pragma once
// The player's global record: settings, language, unlocks and collections, notice flags, points,
// rank and counters, stored under "global" in the player's store. Reads and writes go to the
// record of the store open now, looked up on every call, so nothing keeps a record of a player
// whose store has been let go.

#include <string>
#include <string_view>

#include "core/record_fields.h"
#include "runtime/store/store_value.h"

namespace nf {

class GlobalRecord {
public:
    static constexpr std::string_view key = "global";
    // Relic species: six relic cores per story location.
    static constexpr int coresPerLocation = 6;

    // Every field with its default, in the order the defaults are filled.
    static const FieldTable& fields();

    // The current player's record; null while no store is open or it holds no record.
    static rt::StoreValue* record();
    // The record, created empty when the store holds none; null only when no store can be used.
    static rt::StoreValue* recordForWriting();

    static int integer(std::string_view field);
    static double real(std::string_view field);
    static bool flag(std::string_view field);
    static std::string text(std::string_view field);
    static int entry(std::string_view list, int index);
    static double realEntry(std::string_view list, int index);

    static void set(std::string_view field, rt::StoreValue value);
    // False, and nothing written, for an index outside the list.
    static bool setEntry(std::string_view list, int index, rt::StoreValue value);
};

}  // namespace nf
