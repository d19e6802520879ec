#pragma once
// The text form of store data: JSON, indented so that a person can read the file. Whole numbers
// are written as integers; other numbers with the shortest digits that read back the same double.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/store/store_value.h"

namespace rt {

std::string storeToJson(const StoreValue& value);
// Bytes of the text form; 0 for a value that holds nothing (an empty map or list, or a null).
std::size_t storeSize(const StoreValue& value);
// Nothing when `text` is not JSON or its top level is not an object; never throws.
std::optional<StoreValue> storeFromJson(std::string_view text);

}  // namespace rt
