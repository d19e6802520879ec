#pragma once
// The screen the game is shown on: its size in pixels and its density.

namespace rt {

struct DisplayInfo {
    int width = 0;
    int height = 0;
    double dpi = 0;
    bool dpiKnown = false;  // false: `dpi` is the fallback below
};

// Density assumed when the platform does not report one: the usual desktop monitor.
inline constexpr double kFallbackDpi = 96;

}  // namespace rt
