/*
 * Defines which fields each course's record holds, and reads, writes and primes those records in
 * the player's store. The small field lists at the top serve twice: CourseRecord::fields joins
 * them into one table per course for the typed accessors, and SaveData::PrimeCourseData fills
 * records from them by course kind. Every access finds the record afresh through Data::userSO.
 * Trips need extra steps when primed: a valid hole order, the modifiers, and a count of hidden
 * collectables taken from the art.
 */
#include "core/course_record.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/data.h"
#include "core/get.h"
#include "core/save_data.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/play.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"

namespace nf {

namespace {

using Fields = std::vector<FieldSpec>;

// A course's fields in the order they are filled, up to the hole states.
Fields playFields(int id) {
    // Order matters: current_holecount takes its first value from current_hole, so it must come
    // after it. A record that stands at hole 3 and has no count yet starts counting from 3;
    // without a readable hole it gets -1.
    return {
        {"uniqueID", 0, 0, DrawUniqueID},
        {"courseID", id},
        {"current_holestartstate", HoleState::notready},
        {"current_hole", -1},
        // Holes played in the run start from where the record stands when it gains this field.
        {"current_holecount", -1, 0,
         [](const rt::StoreValue& r) { return ReadInt(r.get("current_hole"), -1); }},
        {"session_frame", 0},
        {"current_stroke", 0},
        {"current_xp", 0.0},
        {"current_yp", 0.0},
        {"current_zp", 0.0},
        {"current_xforce", 0.0},
        {"current_yforce", 0.0},
        {"current_zforce", 0.0},
        {"current_cfloor", 0},
        {"current_cfz", 0.0},
        {"current_elev", 0.0},
        {"current_size", 1.0},
        {"current_size_target", 1.0},
        {"current_ball_mode", BMode::normal},
        {"current_musicpos", 0.0},
        {"points_scored", 0},
        {"starthole", 0},
        {"completes", 0},
        {"run_popped", 0},
        {"run_burned", 0},
        {"run_exploded", 0},
        {"hole_died", 0},
    };
}

const Fields& stateFields() {
    static const Fields fields{{"g_state", 0, SaveData::stateTot},
                               {"a_state", 0, SaveData::stateTot},
                               {"current_greenstate", 0},
                               {"current_animstate", 0}};
    return fields;
}

// Only the field table uses this list and relicFields; PrimeCourseData leaves those two kinds to
// PrimeCourseBanks and PrimeRelicBanks.
const Fields& parFields() {
    static const Fields fields{{"shownfinalscore", false}};
    return fields;
}

const Fields& relicFields() {
    static const Fields fields{
        {"shownfinalscore", false}, {"current_power", 0}, {"colstate", false, SaveData::colTot}};
    return fields;
}

const Fields& tripFields() {
    static const Fields fields{{"furthest", -1}, {"best_scored", -1}};
    return fields;
}

// Kept apart from tripFields so that Mod_vars can fill the modifiers alone, forced or not, from
// the same spec the table uses.
const FieldSpec& modField() {
    static const FieldSpec spec{"mod", false, ModType::total};
    return spec;
}

// A map rather than a list: its keys are hole numbers written as text, and the number of keys is
// the number of collectables found.
const FieldSpec& specialColsField() {
    static const FieldSpec spec{"specialcols", rt::StoreValue::map()};
    return spec;
}

// Answers -1 for an id outside the course table, so callers need no null check of their own.
int kindOf(int id) {
    const CourseTable* course = Data::Course(id);
    return course ? course->type : -1;
}

bool isTrip(int id) { return kindOf(id) == CType::abstract; }

void append(Fields& to, const Fields& from) { to.insert(to.end(), from.begin(), from.end()); }

// The right length, every value in range and no value twice together mean that each hole occurs
// exactly once. An unreadable entry reads as -1 and fails the range test.
bool isOrderOfAllTripHoles(const rt::StoreValue& list) {
    if (list.size() != static_cast<std::size_t>(SaveData::tripHoleTot)) return false;
    std::array<bool, SaveData::tripHoleTot> seen{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int hole = ReadInt(list.at(i), -1);
        if (hole < 0 || hole >= SaveData::tripHoleTot || seen[static_cast<std::size_t>(hole)])
            return false;
        seen[static_cast<std::size_t>(hole)] = true;
    }
    return true;
}

// One flag per hole of a trip's greens: whether its floor-4 zone layer, which shows one frame per
// hole, holds a hidden collectable. Empty when the art has no greens for the trip.
std::vector<bool> greensHiddenColHoles(int id) {
    // Trip art is numbered from the first trip: the course with id CName::geometry uses
    // "Abstract0Greens", the next one "Abstract1Greens".
    const std::string name = "Abstract" + std::to_string(id - CName::geometry) + "Greens";
    const rt::ArtLibrary& art = rt::ArtLibrary::shared();
    if (!art.has(name)) return {};
    const std::shared_ptr<rt::Clip> greens = art.createClip(name);
    // The cast gives null both when the path finds nothing and when it finds something that is not
    // a clip.
    const auto zones = std::dynamic_pointer_cast<rt::Clip>(greens->find("l4.mov.zones"));
    if (!zones) {
        rt::trace("save: " + name + " has no zone layer l4.mov.zones; hidden collectables not counted");
        return {};
    }
    std::vector<bool> holes;
    // Frames count from 1 and holes from 0, so frame 1 fills entry 0. The clip must be moved to
    // each frame before its children are read, as they are the ones shown on that frame.
    for (int frame = 1; frame <= zones->totalFrames(); ++frame) {
        zones->gotoAndStop(frame);
        const auto& shown = zones->children();
        holes.push_back(std::any_of(shown.begin(), shown.end(), [](const auto& child) {
            return child && child->className() == "Z_SpecialColzone";
        }));
    }
    return holes;
}

// Takes the order by value, so the shuffle works on its own copy and the stored list is replaced
// only afterwards.
void writeOrder(rt::StoreValue& list, std::vector<int> order) {
    Get::Shuffle(order);
    list = rt::StoreValue::list();
    for (const int hole : order) list.push(hole);
}

}  // namespace

std::string CourseRecord::key(int id) { return "course" + std::to_string(id); }

const FieldTable* CourseRecord::fields(int id) {
    // Built once, on the first call, with the course kinds as they are then. The vector does not
    // change afterwards, so the pointers handed out stay valid for the rest of the run.
    static const std::vector<FieldTable> tables = [] {
        std::vector<FieldTable> t;
        for (int c = 0; c < CName::total; ++c) {
            Fields all = playFields(c);
            append(all, stateFields());
            const int kind = kindOf(c);
            if (kind == CType::parmode) append(all, parFields());
            if (kind == CType::relicmode) append(all, relicFields());
            if (kind == CType::abstract) {
                append(all, tripFields());
                all.push_back({"holeorder", -1, SaveData::tripHoleTot});
                all.push_back(modField());
                all.push_back(specialColsField());
            }
            t.emplace_back(std::move(all));
        }
        return t;
    }();
    return id >= 0 && id < CName::total ? &tables[static_cast<std::size_t>(id)] : nullptr;
}

rt::StoreValue* CourseRecord::data(int id) {
    // Tries once to open the store when there is none, then tests again because that can fail.
    if (!Data::userSO) Data::CheckUserSO();
    if (!Data::userSO) return nullptr;
    rt::StoreValue* r = Data::userSO->data().get(key(id));
    return r && r->isMap() ? r : nullptr;
}

rt::StoreValue* CourseRecord::dataForWriting(int id) {
    // The id is checked before the store is touched, so an unknown id never adds a record.
    if (!fields(id)) return nullptr;
    if (!Data::userSO) Data::CheckUserSO();
    if (!Data::userSO) {
        rt::trace("save: no player store; course record " + std::to_string(id) +
                  " cannot be written");
        return nullptr;
    }
    return &MapField(Data::userSO->data(), key(id));
}

int CourseRecord::integer(std::string_view field) const {
    const FieldTable* f = fields(id_);
    return f ? f->integer(data(id_), field) : 0;
}

double CourseRecord::real(std::string_view field) const {
    const FieldTable* f = fields(id_);
    return f ? f->real(data(id_), field) : 0;
}

bool CourseRecord::flag(std::string_view field) const {
    const FieldTable* f = fields(id_);
    return f && f->flag(data(id_), field);
}

int CourseRecord::entry(std::string_view list, int index) const {
    const FieldTable* f = fields(id_);
    return f ? f->entry(data(id_), list, index) : 0;
}

// Reads the stored list directly instead of going through the field table. The index is tested for
// being negative before the cast, which would turn -1 into a huge position.
bool CourseRecord::flagEntry(std::string_view list, int index) const {
    const rt::StoreValue* record = data(id_);
    const rt::StoreValue* entries = record ? record->get(list) : nullptr;
    const rt::StoreValue* entry = entries && index >= 0 ? entries->at(static_cast<std::size_t>(index)) : nullptr;
    return entry && entry->asFlag();
}

// Writes by name without consulting the field table, so the name must match one in the lists above
// for the typed readers to find it. Does nothing when no record can be written.
void CourseRecord::set(std::string_view field, rt::StoreValue value) const {
    if (rt::StoreValue* r = dataForWriting(id_)) (*r)[field] = std::move(value);
}

bool CourseRecord::setEntry(std::string_view list, int index, rt::StoreValue value) const {
    const FieldTable* f = fields(id_);
    rt::StoreValue* r = dataForWriting(id_);
    // False for an unknown id or when there is no store; otherwise the field table decides whether
    // the entry is accepted.
    return f && r && f->setEntry(*r, list, index, std::move(value));
}

void SaveData::PrimeCourseData(int id) {
    rt::StoreValue* found = CourseRecord::dataForWriting(id);
    if (!found) return;
    rt::StoreValue& record = *found;
    // These two lists are common to all kinds and go in first; the switch then adds what the kind
    // needs.
    FillFields(record, playFields(id));
    FillFields(record, stateFields());
    switch (kindOf(id)) {
        case CType::parmode:
            PrimeCourseBanks(record);
            break;
        case CType::relicmode:
            PrimeRelicBanks(record);
            break;
        case CType::abstract:
            FillFields(record, tripFields());
            HoleOrderShuffle(record);
            Mod_vars(record);
            CountHiddenCols(record, id);
            break;
        default:
            break;
    }
}

void SaveData::Mod_vars(rt::StoreValue& record, bool force) {
    FillField(record, modField(), force);
}

// Zeroes both state lists from index `from` to the end and keeps the entries before it: from = 3
// leaves 0, 1 and 2 alone. A negative `from` clears everything, and one at or past stateTot clears
// nothing.
void SaveData::ClearStates(rt::StoreValue& record, int from) {
    for (const char* key : {"g_state", "a_state"}) {
        rt::StoreValue& list = ListField(record, key);
        // The loop below dereferences every position up to stateTot, so a short list has to be
        // lengthened first.
        if (list.size() < static_cast<std::size_t>(stateTot))
            list.resize(static_cast<std::size_t>(stateTot));
        for (int i = std::max(0, from); i < stateTot; ++i)
            *list.at(static_cast<std::size_t>(i)) = 0;
    }
}

// A valid order is left alone unless `reshuffle` is set. An empty or damaged one is always
// replaced by a new shuffled order, whatever the flag says.
void SaveData::HoleOrderShuffle(rt::StoreValue& record, bool reshuffle) {
    rt::StoreValue& list = ListField(record, "holeorder");
    if (list.size() > 0 && !isOrderOfAllTripHoles(list)) {
        rt::trace("save: a trip's hole order is damaged; made anew");
        // Emptying the list sends it into the branch below that builds a new order.
        list = rt::StoreValue::list();
    }
    if (list.size() == 0) {
        std::vector<int> order(static_cast<std::size_t>(tripHoleTot));
        for (int i = 0; i < tripHoleTot; ++i) order[static_cast<std::size_t>(i)] = i;
        writeOrder(list, std::move(order));
    } else if (reshuffle) {
        std::vector<int> order;
        // The check above has already proved every entry to be a readable hole number, so the
        // fallback 0 is not used here.
        for (std::size_t i = 0; i < list.size(); ++i) order.push_back(ReadInt(list.at(i), 0));
        writeOrder(list, std::move(order));
    }
}

// Counts the trip's holes that have a hidden collectable and drops finds recorded for holes that
// have none. With holes {true, false, true} the total becomes 2 and key "1" is erased. The total
// goes to Data, not into the record.
void SaveData::CountHiddenCols(rt::StoreValue& record, int id) {
    rt::StoreValue& found = MapField(record, "specialcols");
    if (!isTrip(id)) return;
    // A hook, when set, supplies the flags in place of the art.
    const std::vector<bool> holes =
        hooks.hiddenColHoles ? hooks.hiddenColHoles(id) : greensHiddenColHoles(id);
    // Without the greens nothing is known about the holes, and no found collectable is forgotten.
    if (holes.empty()) return;
    int count = 0;
    for (std::size_t hole = 0; hole < holes.size(); ++hole) {
        if (holes[hole]) {
            ++count;
        } else {
            found.erase(std::to_string(hole));
        }
    }
    Data::SetHiddenColTotal(id, count);
}

// Adds up collectables found, not those that exist: each key in a trip's map counts as one,
// whatever its value. Trips without a record add nothing.
int SaveData::GetHiddenColsTotal() {
    int total = 0;
    for (int id = 0; id < CName::total; ++id) {
        const rt::StoreValue* record = isTrip(id) ? CourseRecord::data(id) : nullptr;
        const rt::StoreValue* found = record ? record->get("specialcols") : nullptr;
        if (found && found->isMap()) total += static_cast<int>(found->size());
    }
    return total;
}

void SaveData::ResetHiddenCols() {
    for (int id = 0; id < CName::total; ++id) {
        rt::StoreValue* record = isTrip(id) ? CourseRecord::data(id) : nullptr;
        // Only an existing field is replaced, so a reset does not create records or fields for
        // trips never primed.
        if (record && record->has("specialcols")) (*record)["specialcols"] = rt::StoreValue::map();
    }
}

}  // namespace nf
