// Point tests against one flattened 64-vertex ring: inside, outside but within the box, and
// rejected by the box. The physics asks thousands of these a frame.

#include <benchmark/benchmark.h>

#include <cmath>

#include "runtime/draw/vector.h"

namespace {

rt::ShapePath zone() {
    rt::ShapePath p;
    p.fill.kind = rt::Fill::Kind::Solid;
    constexpr int kVertices = 64;
    for (int i = 0; i < kVertices; ++i) {
        const double a = 2 * M_PI * i / kVertices, r = 100 + 20 * std::sin(5 * a);
        rt::PathCommand c;
        c.op = i == 0 ? rt::PathCommand::Op::Move : rt::PathCommand::Op::Line;
        c.x = r * std::cos(a);
        c.y = r * std::sin(a);
        p.commands.push_back(c);
    }
    p.commands.push_back({rt::PathCommand::Op::Close});
    p.flatten();
    return p;
}

void BM_RingContains(benchmark::State& state) {
    const rt::ShapePath p = zone();
    const rt::Point points[] = {{10, 5}, {112, 10}, {500, 0}};  // inside, in the box but outside, far
    const rt::Point at = points[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(p.flat.containsPoint(at, rt::FillRule::NonZero));
}
BENCHMARK(BM_RingContains)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
