#pragma once
// Timing helpers the frame benchmarks share: a per-thread processor clock, percentiles, and the
// reference every drawing figure is given beside, one full-screen opaque paint.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace bench {

// Times are the drawing thread's own processor time: the machines these run on are shared, and
// wall time there counts other programs' work too.
struct Clock {
    using time_point = double;  // ms
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
};

inline double msSince(Clock::time_point start) { return Clock::now() - start; }

// The value below which the share p of `v` lies (p = 0.5 the median, 1 the largest).
inline double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * v.size())) - 1);
    return v[i];
}

// The reference: the median of 40 full-screen opaque paints onto `target`.
inline double paintMs(cairo_surface_t* target) {
    std::vector<double> times;
    cairo_t* cr = cairo_create(target);
    for (int i = 0; i < 40; ++i) {
        const auto start = Clock::now();
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.1 + i * 0.01);
        cairo_paint(cr);
        cairo_surface_flush(target);
        times.push_back(msSince(start));
    }
    cairo_destroy(cr);
    return percentile(times, 0.5);
}

}  // namespace bench
