/*
 * Fills save records with default values and reads them back by type. FillFields passes each
 * FieldSpec to FillField, which creates containers through MapField and ListField and writes plain
 * values through SetVar. FieldTable finds a spec by key and hands its default to the Read
 * functions as the fallback, so reading leaves the record unchanged. setEntry joins both halves:
 * it repairs a list by its spec before writing into it.
 */
#include "core/record_fields.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/data.h"
#include "runtime/scene/trace.h"

namespace nf {

namespace {

// Only null counts as absent. A plain value of the wrong type is present, so filling leaves it
// alone and the reads give the default instead.
bool present(const rt::StoreValue& record, std::string_view key) {
    const rt::StoreValue* stored = record.get(key);
    return stored && !stored->isNull();
}

// Entries [0, entries) of `list` that are missing or null get `value` (or all, when forced).
void fillEntries(rt::StoreValue& list, const rt::StoreValue& value, int entries, bool force) {
    // With 3 entries and default 0, a stored [5, null] becomes [5, 0, 0]. A list longer than
    // `entries` keeps its extra items.
    const auto n = static_cast<std::size_t>(entries);
    if (list.size() < n) list.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        rt::StoreValue& entry = *list.at(i);
        if (force || entry.isNull()) entry = value;
    }
}

}  // namespace

// Has the signature of FieldSpec::Draw, so it can serve as a spec's `draw`; the record plays no
// part in the result.
rt::StoreValue DrawUniqueID(const rt::StoreValue&) { return Data::rng().below(100000); }

void SetVar(rt::StoreValue& record, std::string_view key, rt::StoreValue value, bool force) {
    if (!force && present(record, key)) return;
    record[key] = std::move(value);
}

rt::StoreValue& MapField(rt::StoreValue& record, std::string_view key) {
    rt::StoreValue& field = record[key];
    if (!field.isMap()) {
        // A missing field is created silently; only a replaced value, whose content is lost here,
        // is traced.
        if (!field.isNull()) rt::trace("save: " + std::string(key) + " is not a record; made anew");
        field = rt::StoreValue::map();
    }
    return field;
}

rt::StoreValue& ListField(rt::StoreValue& record, std::string_view key) {
    rt::StoreValue& field = record[key];
    if (!field.isList()) {
        if (!field.isNull()) rt::trace("save: " + std::string(key) + " is not a list; made anew");
        field = rt::StoreValue::list();
    }
    return field;
}

void FillField(rt::StoreValue& record, const FieldSpec& spec, bool force) {
    if (spec.entries > 0) {
        // Starting from an empty list also drops items beyond the declared size, which an unforced
        // fill would keep.
        if (force) record[spec.key] = rt::StoreValue::list();
        fillEntries(ListField(record, spec.key), spec.value, spec.entries, force);
        return;
    }
    if (spec.value.isMap()) {
        if (force) record[spec.key] = rt::StoreValue::map();
        // The spec's map only marks the field's kind: its contents are not copied in, and an
        // existing map stays as it is.
        MapField(record, spec.key);
        return;
    }
    // A drawn default is drawn only when it is written, so a complete record costs no draws.
    if (!force && present(record, spec.key)) return;
    // Presence was settled above, hence the forced write. Leaving the test to SetVar would run
    // `draw` first, since arguments are evaluated before the call.
    SetVar(record, spec.key, spec.draw ? spec.draw(record) : spec.value, true);
}

void FillFields(rt::StoreValue& record, std::span<const FieldSpec> specs, bool force) {
    // Specs are filled in order, so a `draw` that reads another field of the record needs that
    // field's spec to come earlier.
    for (const FieldSpec& spec : specs) FillField(record, spec, force);
}

int ReadInt(const rt::StoreValue* value, int fallback) {
    if (!value || !value->isNumber()) return fallback;
    const double n = value->asNumber();
    // Checked before the cast, because converting an out-of-range double to int is undefined. The
    // limits lie one beyond the int range since the cast cuts toward zero: 2147483647.9 still
    // reads as 2147483647, while 2147483648 gives the fallback.
    if (!std::isfinite(n) || n <= static_cast<double>(std::numeric_limits<int>::min()) - 1.0 ||
        n >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0) {
        return fallback;
    }
    return static_cast<int>(n);
}

double ReadReal(const rt::StoreValue* value, double fallback) {
    if (!value || !value->isNumber() || !std::isfinite(value->asNumber())) return fallback;
    return value->asNumber();
}

bool ReadFlag(const rt::StoreValue* value, bool fallback) {
    // No conversion takes place: a stored number is not taken as a flag.
    return value && value->isFlag() ? value->asFlag() : fallback;
}

std::string ReadText(const rt::StoreValue* value, const std::string& fallback) {
    return value && value->isText() ? value->asText() : fallback;
}

FieldTable::FieldTable(std::vector<FieldSpec> specs) : specs_(std::move(specs)) {
    // Stores positions, not pointers, so a copied table does not point into the old one. With a
    // duplicate key, emplace keeps the first spec.
    for (std::size_t i = 0; i < specs_.size(); ++i) index_.emplace(specs_[i].key, i);
}

const FieldSpec* FieldTable::find(std::string_view key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &specs_[it->second];
}

const FieldSpec* FieldTable::lookup(std::string_view key) const {
    const FieldSpec* spec = find(key);
    if (!spec) rt::trace("save: no field " + std::string(key) + " in this record");
    return spec;
}

const rt::StoreValue* FieldTable::valueOf(const rt::StoreValue* record, std::string_view key) {
    return record ? record->get(key) : nullptr;
}

int FieldTable::integer(const rt::StoreValue* record, std::string_view key) const {
    const FieldSpec* spec = lookup(key);
    // The default goes through ReadInt as well, so a spec whose value is not a number falls back
    // to 0.
    return ReadInt(valueOf(record, key), spec ? ReadInt(&spec->value, 0) : 0);
}

double FieldTable::real(const rt::StoreValue* record, std::string_view key) const {
    const FieldSpec* spec = lookup(key);
    return ReadReal(valueOf(record, key), spec ? ReadReal(&spec->value, 0) : 0);
}

bool FieldTable::flag(const rt::StoreValue* record, std::string_view key) const {
    const FieldSpec* spec = lookup(key);
    return ReadFlag(valueOf(record, key), spec ? ReadFlag(&spec->value, false) : false);
}

std::string FieldTable::text(const rt::StoreValue* record, std::string_view key) const {
    const FieldSpec* spec = lookup(key);
    return ReadText(valueOf(record, key), spec ? ReadText(&spec->value, "") : "");
}

namespace {

const rt::StoreValue* entryOf(const rt::StoreValue* record, std::string_view list, int index) {
    const rt::StoreValue* l = record ? record->get(list) : nullptr;
    // A negative index is refused before the cast, which would turn it into a huge unsigned one.
    return l && index >= 0 ? l->at(static_cast<std::size_t>(index)) : nullptr;
}

bool inList(const FieldSpec* spec, int index) {
    // Tests against the declared size, not the stored list's: 18 entries allow 0 to 17. A field
    // that is no list has 0 entries and refuses any index.
    return spec && spec->entries > 0 && index >= 0 && index < spec->entries;
}

}  // namespace

int FieldTable::entry(const rt::StoreValue* record, std::string_view list, int index) const {
    const FieldSpec* spec = lookup(list);
    const int fallback = spec ? ReadInt(&spec->value, 0) : 0;
    // The default stands in for a single unreadable entry; its neighbours still read as stored.
    return inList(spec, index) ? ReadInt(entryOf(record, list, index), fallback) : fallback;
}

double FieldTable::realEntry(const rt::StoreValue* record, std::string_view list, int index) const {
    const FieldSpec* spec = lookup(list);
    const double fallback = spec ? ReadReal(&spec->value, 0) : 0;
    return inList(spec, index) ? ReadReal(entryOf(record, list, index), fallback) : fallback;
}

bool FieldTable::setEntry(rt::StoreValue& record, std::string_view list, int index,
                          rt::StoreValue value) const {
    const FieldSpec* spec = lookup(list);
    if (!inList(spec, index)) return false;
    // After this the list has at least `entries` items, so the write below finds its entry. With 4
    // entries and default 0, writing 9 at index 3 of [2] gives [2, 0, 0, 9].
    FillField(record, *spec);
    *record[list].at(static_cast<std::size_t>(index)) = std::move(value);
    return true;
}

}  // namespace nf
