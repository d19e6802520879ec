#pragma once
// Collects what the runtime traces while a test runs, and restores the previous sink afterwards.

#include <string>
#include <vector>

#include "runtime/scene/trace.h"

namespace rt::testing {

class TraceCapture {
public:
    TraceCapture() : previous_(setTraceSink([this](std::string_view m) { lines.emplace_back(m); })) {}
    ~TraceCapture() { setTraceSink(std::move(previous_)); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    bool saw(std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    TraceSink previous_;
};

}  // namespace rt::testing
