#pragma once
// Reads of a course record's score banks. A story course keeps five banks (SBank) of 18 hole
// scores; which fields a bank holds tells its kind: par banks total strokes against par, relic
// banks coils and energy.

#include <string_view>

#include "core/record_fields.h"
#include "runtime/store/store_value.h"

namespace nf {

class ScoreBank {
public:
    // A hole's parresult while it has not been played.
    static constexpr int notPlayed = -100;

    // The bank and hole maps; null where missing.
    static const rt::StoreValue* bank(const rt::StoreValue& record, int bank);
    static const rt::StoreValue* hole(const rt::StoreValue& record, int bank, int hole);
    static rt::StoreValue* bank(rt::StoreValue& record, int bank);
    static rt::StoreValue* hole(rt::StoreValue& record, int bank, int hole);

    // A bank is a relic bank when it holds coil totals.
    static bool isRelic(const rt::StoreValue& record, int bank);

    // Totals (times, partotal, pointstotal, coilstotal, powertotal) and hole fields (totstrokes,
    // parresult, points, coils, power), with their defaults where missing or damaged.
    static const FieldTable& totalFields();
    static const FieldTable& holeFields();
    static int total(const rt::StoreValue& record, int bank, std::string_view field);
    static double times(const rt::StoreValue& record, int bank);
    static int holeValue(const rt::StoreValue& record, int bank, int hole, std::string_view field);
};

}  // namespace nf
