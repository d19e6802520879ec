#pragma once
// One course's record, stored under "course" + course id in the player's store: where the player
// stands in the course (hole, stroke, the resting ball, the course clock, the numbered hole
// states), and its results (score banks for story courses; points, best results, hole order,
// modifiers and hidden collectables for trips).

#include <string>
#include <string_view>

#include "core/record_fields.h"
#include "runtime/store/store_value.h"

namespace nf {

class CourseRecord {
public:
    static std::string key(int id);
    // The fields of course `id`'s record (those of its kind included); null for an id outside
    // the course table.
    static const FieldTable* fields(int id);
    // The record in the current player's store; null while there is none.
    static rt::StoreValue* data(int id);
    // The record, created empty when missing (or put in place of a value of another type); null
    // for an id outside the course table or when no store can be used.
    static rt::StoreValue* dataForWriting(int id);

    // A view of course `id`'s record that looks the record up at every access, so that it may be
    // kept across a switch of player.
    explicit CourseRecord(int id) : id_(id) {}
    int id() const { return id_; }
    int integer(std::string_view field) const;
    double real(std::string_view field) const;
    bool flag(std::string_view field) const;
    int entry(std::string_view list, int index) const;
    // A list entry that is a switch (the trips' modifiers): false when missing or not a switch.
    bool flagEntry(std::string_view list, int index) const;
    void set(std::string_view field, rt::StoreValue value) const;
    bool setEntry(std::string_view list, int index, rt::StoreValue value) const;

private:
    int id_;
};

}  // namespace nf
