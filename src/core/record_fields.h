#pragma once
// Typed reads and default filling over the maps of a save record. Saves come from older builds and
// from files that may have been damaged, so a read never fails: a field that is missing or holds a
// value of another type reads as its default. Defaults are written by one writer with the
// set-if-missing rule, so filling an older record only adds what it lacks.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/store/store_value.h"

namespace nf {

// One field of a record with its default. A list field holds `entries` entries, each defaulting
// to `value`. A field whose default is worked out when it is created (drawn at random, or taken
// from another field of the record) has `draw`; reads of a damaged value then give `value`.
struct FieldSpec {
    using Draw = std::function<rt::StoreValue(const rt::StoreValue& record)>;
    FieldSpec(std::string k, rt::StoreValue v, int n = 0, Draw d = {})
        : key(std::move(k)), value(std::move(v)), entries(n), draw(std::move(d)) {}

    std::string key;
    rt::StoreValue value;
    int entries = 0;
    Draw draw;
};

// A record's uniqueID, which names it in traces: a random whole number below 100000.
rt::StoreValue DrawUniqueID(const rt::StoreValue& record);

// Set-if-missing: writes `value` under `key` only when nothing (or a null) is stored there, or
// when `force` is given. A stored false, 0, -1 or empty text is present and stays.
void SetVar(rt::StoreValue& record, std::string_view key, rt::StoreValue value, bool force = false);

// Fills one field by its spec. A list is created where missing (replaced when forced) and only
// gains the entries it lacks. A container of the wrong type holds nothing that can be read, so it
// is replaced by the default container.
void FillField(rt::StoreValue& record, const FieldSpec& spec, bool force = false);
void FillFields(rt::StoreValue& record, std::span<const FieldSpec> specs, bool force = false);

// The map or list under `key`, created (or put in place of a value of another type) when needed.
rt::StoreValue& MapField(rt::StoreValue& record, std::string_view key);
rt::StoreValue& ListField(rt::StoreValue& record, std::string_view key);

// Reads of one value with an explicit fallback. Whole numbers are cut toward zero; a number that
// is not finite or lies outside the integer range reads as the fallback.
int ReadInt(const rt::StoreValue* value, int fallback);
double ReadReal(const rt::StoreValue* value, double fallback);
bool ReadFlag(const rt::StoreValue* value, bool fallback);
std::string ReadText(const rt::StoreValue* value, const std::string& fallback);

// The fields of one kind of record, looked up by key for reads with the field's own default.
class FieldTable {
public:
    explicit FieldTable(std::vector<FieldSpec> specs);

    const FieldSpec* find(std::string_view key) const;

    // Unknown keys read as 0, false or "" and are traced: they are a fault of the caller.
    int integer(const rt::StoreValue* record, std::string_view key) const;
    double real(const rt::StoreValue* record, std::string_view key) const;
    bool flag(const rt::StoreValue* record, std::string_view key) const;
    std::string text(const rt::StoreValue* record, std::string_view key) const;
    // Entries of a list field; an index outside the list's declared size reads as the default.
    int entry(const rt::StoreValue* record, std::string_view list, int index) const;
    double realEntry(const rt::StoreValue* record, std::string_view list, int index) const;

    // Writes one entry of a list field, first repairing the list (a list of the wrong type is
    // replaced, a short one grows with defaults). False, and nothing written, for an index
    // outside the declared size or an unknown list.
    bool setEntry(rt::StoreValue& record, std::string_view list, int index,
                  rt::StoreValue value) const;

private:
    const FieldSpec* lookup(std::string_view key) const;  // traces a miss
    static const rt::StoreValue* valueOf(const rt::StoreValue* record, std::string_view key);

    std::vector<FieldSpec> specs_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace nf
