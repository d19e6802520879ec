#pragma once
// The two local stores of the save: the current player's store ("TG2_" + player id) and the
// device store ("TG2_global"). The store operations themselves are the registry's (Data); here are
// the device store's fields and the copy that keeps a discarded record.

#include <string>
#include <string_view>

#include "core/record_fields.h"
#include "runtime/store/store_value.h"

namespace rt {
class LocalStore;
}

namespace nf {

// The device store's fields: the player used last, the starts of the game on this device and the
// language in force.
class DeviceRecord {
public:
    static constexpr std::string_view storeSuffix = "global";

    static const FieldTable& fields();
    // The device store's data; null while it cannot be opened.
    static rt::StoreValue* data();

    static std::string userID();
    static int bootcount();
    static int langID();
    static void set(std::string_view field, rt::StoreValue value);
};

class SaveStores {
public:
    // Copies everything in `store` into a new store named after it and the time, such as
    // "TG2_default_discarded_20250301_120000", and flushes it. Returns that name, or "" when the
    // copy could not be made durable (traced).
    static std::string MoveAside(rt::LocalStore& store);
};

}  // namespace nf
