#pragma once
// Runtime diagnostics. Misses (a symbol, child, label or sound that isn't there) and host faults are
// traced here and never thrown at game code. Tests install a sink to see what was traced.

#include <functional>
#include <string>
#include <string_view>

namespace rt {

using TraceSink = std::function<void(std::string_view)>;

void trace(std::string_view message);
// Replaces the sink (default: standard error, prefixed "[trace] "); returns the previous one.
TraceSink setTraceSink(TraceSink sink);

}  // namespace rt
