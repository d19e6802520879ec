/*
 * Creates the score banks of a course record, totals a run's scores and carries them from the
 * current bank to the previous and best ones. The banks have to be primed first: lookups give null
 * for a missing bank or hole, and transfers then copy nothing. Par and relic banks hold different
 * fields and are told apart by what they contain, so copies and resets touch only fields already
 * there. SumTotals and StoreBestHole must run before StorePreviousGameScore, which carries the
 * stored time along and then empties the current bank.
 */
#include "core/score_bank.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/save_data.h"
#include "enums/collections.h"
#include "runtime/scene/trace.h"

namespace nf {

namespace {

using Fields = std::vector<FieldSpec>;

constexpr const char* kTotals[] = {"times", "partotal", "pointstotal", "coilstotal", "powertotal"};
// The order matters: StorePreviousGameScore pairs these keys by position with its list of cleared
// values.
constexpr const char* kHoleKeys[] = {"totstrokes", "parresult", "points", "coils", "power"};
constexpr int kCoilPoints = 500;
constexpr int kPowerPoints = 1000;

const Fields& parHole() {
    static const Fields f{{"totstrokes", 0}, {"parresult", ScoreBank::notPlayed}, {"points", 0}};
    return f;
}
const Fields& relicHole() {
    static const Fields f{{"coils", 0}, {"power", 0}, {"points", 0}};
    return f;
}
const Fields& parTotals() {
    static const Fields f{{"times", 0.0}, {"partotal", 0}, {"pointstotal", 0}};
    return f;
}
// Of the two kinds of bank only this one gets coilstotal, which is what isRelic tests for.
const Fields& relicTotals() {
    static const Fields f{{"times", 0.0}, {"coilstotal", 0}, {"powertotal", 0}, {"pointstotal", 0}};
    return f;
}

// Creates what is missing of the five banks; every stored score stays.
void primeBanks(rt::StoreValue& record, const Fields& holeFields, const Fields& totals) {
    rt::StoreValue& banks = ListField(record, "banks");
    // The list only ever grows here, so the dereference of each index below finds an entry and
    // surplus entries are not cut off.
    if (banks.size() < static_cast<std::size_t>(SBank::total)) banks.resize(SBank::total);
    for (int b = 0; b < SBank::total; ++b) {
        rt::StoreValue& bank = *banks.at(static_cast<std::size_t>(b));
        if (!bank.isMap()) bank = rt::StoreValue::map();
        rt::StoreValue& holes = ListField(bank, "holes");
        if (holes.size() < static_cast<std::size_t>(SaveData::holeTot))
            holes.resize(SaveData::holeTot);
        for (int h = 0; h < SaveData::holeTot; ++h) {
            rt::StoreValue& hole = *holes.at(static_cast<std::size_t>(h));
            if (!hole.isMap()) hole = rt::StoreValue::map();
            FillFields(hole, holeFields);
        }
        FillFields(bank, totals);
    }
}

// Copies each field that the source has.
void copyPresent(const rt::StoreValue& from, rt::StoreValue& to,
                 std::span<const char* const> keys) {
    // A field the source lacks, or holds as null, leaves the target's value as it was. A par bank
    // therefore never gains relic fields through a copy, which would change the answer of isRelic.
    for (const char* key : keys) {
        if (const rt::StoreValue* v = from.get(key); v && !v->isNull()) to[key] = *v;
    }
}

// Cuts toward zero, so 1496.667 gives 1496 and -2.7 gives -2. The limits are tested before the
// cast because converting a double outside the range of int is undefined.
int cutToInt(double n) {
    if (!std::isfinite(n)) return 0;
    const double cut = std::trunc(n);
    if (cut <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (cut >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(cut);
}

}  // namespace

// The sign is tested before the cast, since -1 as an unsigned size would become a huge index. An
// entry that is not a map counts as no bank, so callers need to test for null.
const rt::StoreValue* ScoreBank::bank(const rt::StoreValue& record, int b) {
    const rt::StoreValue* banks = record.get("banks");
    const rt::StoreValue* found =
        banks && b >= 0 ? banks->at(static_cast<std::size_t>(b)) : nullptr;
    return found && found->isMap() ? found : nullptr;
}

const rt::StoreValue* ScoreBank::hole(const rt::StoreValue& record, int b, int h) {
    const rt::StoreValue* found = bank(record, b);
    const rt::StoreValue* holes = found ? found->get("holes") : nullptr;
    const rt::StoreValue* entry =
        holes && h >= 0 ? holes->at(static_cast<std::size_t>(h)) : nullptr;
    return entry && entry->isMap() ? entry : nullptr;
}

rt::StoreValue* ScoreBank::bank(rt::StoreValue& record, int b) {
    // The cast to const picks the read-only overload; without it this function would call itself
    // without end. Casting the result back is allowed because the caller's record is not const.
    return const_cast<rt::StoreValue*>(bank(static_cast<const rt::StoreValue&>(record), b));
}

rt::StoreValue* ScoreBank::hole(rt::StoreValue& record, int b, int h) {
    return const_cast<rt::StoreValue*>(hole(static_cast<const rt::StoreValue&>(record), b, h));
}

bool ScoreBank::isRelic(const rt::StoreValue& record, int b) {
    const rt::StoreValue* found = bank(record, b);
    return found && found->has("coilstotal");
}

const FieldTable& ScoreBank::totalFields() {
    static const FieldTable table({{"times", 0.0},
                                   {"partotal", 0},
                                   {"pointstotal", 0},
                                   {"coilstotal", 0},
                                   {"powertotal", 0}});
    return table;
}

const FieldTable& ScoreBank::holeFields() {
    static const FieldTable table(
        {{"totstrokes", 0}, {"parresult", notPlayed}, {"points", 0}, {"coils", 0}, {"power", 0}});
    return table;
}

int ScoreBank::total(const rt::StoreValue& record, int b, std::string_view field) {
    return totalFields().integer(bank(record, b), field);
}

double ScoreBank::times(const rt::StoreValue& record, int b) {
    return totalFields().real(bank(record, b), "times");
}

int ScoreBank::holeValue(const rt::StoreValue& record, int b, int h, std::string_view field) {
    return holeFields().integer(hole(record, b, h), field);
}

void SaveData::PrimeCourseBanks(rt::StoreValue& record) {
    FillFields(record, {{{"shownfinalscore", false}}});
    primeBanks(record, parHole(), parTotals());
}

void SaveData::PrimeRelicBanks(rt::StoreValue& record) {
    FillFields(record,
               {{{"shownfinalscore", false}, {"current_power", 0}, {"colstate", false, colTot}}});
    primeBanks(record, relicHole(), relicTotals());
}

int SaveData::SumPar(const rt::StoreValue& record, int b) {
    int sum = 0;
    for (int h = 0; h < holeTot; ++h) {
        const int result = ScoreBank::holeValue(record, b, h, "parresult");
        // Holes not played carry a marker below every real result, which must not be added to the
        // sum.
        if (result > ScoreBank::notPlayed) sum += result;
    }
    return sum;
}

namespace {

int sumHoles(const rt::StoreValue& record, int b, std::string_view field) {
    // Eighteen int values fit easily in 64 bits, so the sum cannot overflow before it is clamped
    // to the range of int.
    std::int64_t sum = 0;
    for (int h = 0; h < SaveData::holeTot; ++h) sum += ScoreBank::holeValue(record, b, h, field);
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

int SaveData::SumPoints(const rt::StoreValue& record, int b) {
    return sumHoles(record, b, "points");
}
int SaveData::SumCoils(const rt::StoreValue& record, int b) { return sumHoles(record, b, "coils"); }
int SaveData::SumPower(const rt::StoreValue& record, int b) { return sumHoles(record, b, "power"); }

// Works out the bank's totals from its holes and the time from the record's frame count at 30
// frames a second: 100 frames give 100000 / 30 = 3333 ms, stored as 3.333. Totals that belong to
// one kind of bank are written only where the field exists.
void SaveData::SumTotals(rt::StoreValue& record, int b) {
    rt::StoreValue* target = ScoreBank::bank(record, b);
    if (!target) {
        rt::trace("save: no score bank " + std::to_string(b) + " to sum");
        return;
    }
    // The course clock in seconds, in whole milliseconds.
    const std::int64_t frames = ReadInt(record.get("session_frame"), 0);
    (*target)["times"] = static_cast<double>(frames * 1000 / 30) / 1000.0;
    if (target->has("partotal")) (*target)["partotal"] = SumPar(record, b);
    (*target)["pointstotal"] = SumPoints(record, b);
    if (target->has("coilstotal")) (*target)["coilstotal"] = SumCoils(record, b);
    if (target->has("powertotal")) (*target)["powertotal"] = SumPower(record, b);
}

int SaveData::GetTotalScore(const rt::StoreValue& record, int b) {
    return cutToInt(ScoreBank::total(record, b, "pointstotal") - ScoreBank::times(record, b));
}

int SaveData::CalcCoilPoints(const rt::StoreValue& record, int b, int h) {
    return ScoreBank::holeValue(record, b, h, "coils") * kCoilPoints;
}

int SaveData::CalcEnergyPoints(const rt::StoreValue& record, int b, int h) {
    // A hole with no power still earns the base amount: power 0 gives 1000 and power 3 gives 4000.
    return ScoreBank::holeValue(record, b, h, "power") * kPowerPoints + kPowerPoints;
}

void SaveData::TransferHoleData(rt::StoreValue& record, int from, int to, int h) {
    const rt::StoreValue* source = ScoreBank::hole(record, from, h);
    rt::StoreValue* target = ScoreBank::hole(record, to, h);
    if (source && target) copyPresent(*source, *target, kHoleKeys);
}

void SaveData::TransferBank(rt::StoreValue& record, int from, int to) {
    for (int h = 0; h < holeTot; ++h) TransferHoleData(record, from, to, h);
    const rt::StoreValue* source = ScoreBank::bank(record, from);
    rt::StoreValue* target = ScoreBank::bank(record, to);
    if (source && target) copyPresent(*source, *target, kTotals);
}

// Ranks the run in bank b against the two best. With bests of 900 and 700, a run of 1000 leaves
// 1000 and 900, a run of 800 replaces the 700, and a run of 900 changes nothing. An empty bank
// scores 0, so a run whose seconds use up its points is not entered.
void SaveData::CheckBestRun(rt::StoreValue& record, int b) {
    const int run = GetTotalScore(record, b);
    const int first = GetTotalScore(record, SBank::firstbest);
    if (run > first) {
        // The old best has to move down before the new one overwrites it.
        TransferBank(record, SBank::firstbest, SBank::secondbest);
        TransferBank(record, b, SBank::firstbest);
    } else if (run > GetTotalScore(record, SBank::secondbest) && run != first) {
        TransferBank(record, b, SBank::secondbest);
    }
}

void SaveData::StorePreviousGameScore(rt::StoreValue& record) {
    rt::StoreValue* current = ScoreBank::bank(record, SBank::current);
    if (!current) return;
    const int points = SumPoints(record, SBank::current);
    (*current)["pointstotal"] = points;
    // A run without points does not replace the previous one. The older run is then judged again
    // below, which changes nothing if it already holds a place.
    if (points > 0) TransferBank(record, SBank::current, SBank::previous);
    CheckBestRun(record, SBank::previous);

    // One value for each entry of kHoleKeys, in the same order; parresult goes back to the marker
    // for a hole not played, not to 0.
    const rt::StoreValue cleared[] = {0, ScoreBank::notPlayed, 0, 0, 0};
    for (int h = 0; h < holeTot; ++h) {
        rt::StoreValue* hole = ScoreBank::hole(record, SBank::current, h);
        for (std::size_t k = 0; hole && k < std::size(kHoleKeys); ++k) {
            if (hole->has(kHoleKeys[k])) (*hole)[kHoleKeys[k]] = cleared[k];
        }
    }
    for (const char* key : kTotals) {
        if (current->has(key)) (*current)[key] = 0;
    }
}

// Copies the current hole over the stored best only when it is strictly better, so a tie keeps the
// older entry. Relic holes compare points, where more is better; par holes compare parresult,
// where less is better.
void SaveData::StoreBestHole(rt::StoreValue& record, int h) {
    const auto value = [&](int b, std::string_view field) {
        return ScoreBank::holeValue(record, b, h, field);
    };
    bool better;
    if (ScoreBank::isRelic(record, SBank::current)) {
        better = value(SBank::current, "points") > value(SBank::bestholes, "points");
    } else {
        const int result = value(SBank::current, "parresult");
        const int best = value(SBank::bestholes, "parresult");
        // A hole not played is never a best result, whatever it would compare as.
        better = result > ScoreBank::notPlayed && (best == ScoreBank::notPlayed || result < best);
    }
    if (better) TransferHoleData(record, SBank::current, SBank::bestholes, h);
}

}  // namespace nf
