#include "greens/prop_tree.h"

#include <algorithm>

namespace greens {

void addTimeline(Json& clip, int frames, const std::vector<ClipLabel>& labels, bool rewinds, bool loops) {
    Json named = Json::object(), actions = Json::object();
    if (!loops) {
        actions["1"] = "stop";
        actions[std::to_string(frames)] = rewinds ? Json{{"gotoAndStop", 1}} : Json("stop");
    }
    for (const ClipLabel& l : labels) {
        named[l.label] = l.frame;
        if (l.stop) actions[std::to_string(l.frame)] = "stop";
    }
    if (!named.empty()) clip["labels"] = named;
    if (!actions.empty()) clip["actions"] = actions;
}

std::vector<MotionKey> motionKeys(const PropSource& prop, const Projection& pr) {
    const int n = prop.frames;
    std::vector<MotionKey> keys = {{1, 0, 0, 0, 1}};
    if (prop.motion == "sway") {
        for (int f = 2; f < n; ++f) keys.push_back({f, 0, 0, 9 * std::sin(f * 1.3) * (1 - double(f) / n), 1});
        keys.push_back({n, 0, 0, 0, 1});
    } else if (prop.motion == "drop") {
        keys.push_back({n, 0, 60, 0, 0});
    } else if (prop.motion == "spin") {
        keys.push_back({std::max(2, n / 2), 0, 0, 180, 1});
        keys.push_back({n, 0, 0, 359, 1});
    } else if (prop.motion == "rise") {
        // Each pass climbs by `rise`: up to the label that stops it, held from there to the next
        // pass's first frame; the pass that ends on the last frame fades the clip out as it goes.
        const double up = (pr.art(0, 0, prop.rise).y - pr.art(0, 0, 0).y) / prop.scale;
        std::vector<int> stops;
        for (const ClipLabel& l : prop.labels)
            if (l.stop && l.frame > 1 && l.frame < n) stops.push_back(l.frame);
        std::sort(stops.begin(), stops.end());
        stops.push_back(n);
        for (size_t k = 0; k < stops.size(); ++k) {
            const double y = up * double(k + 1);
            keys.push_back({stops[k], 0, y, 0, stops[k] == n ? 0.0 : 1.0});
            if (k + 1 < stops.size() && stops[k] + 1 < stops[k + 1]) keys.push_back({stops[k] + 1, 0, y, 0, 1});
        }
    } else if (prop.motion == "raise") {
        // A barrier coming up out of the floor: sunk out of sight at rest, standing in place once raised.
        keys.front() = {1, 0, 60, 0, 0};
        keys.push_back({n, 0, 0, 0, 1});
    } else if (prop.motion == "slide") {
        const Point a = pr.art(0, 0, 0), b = pr.art(prop.slide.x, prop.slide.y, 0);
        keys.push_back({n, (b.x - a.x) / prop.scale, (b.y - a.y) / prop.scale, 0, 1});
    }
    return keys;
}

MotionKey motionAt(const std::vector<MotionKey>& keys, int f) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const MotionKey& a = keys[i - 1];
        const MotionKey& b = keys[i];
        if (f > b.frame) continue;
        const double t = double(f - a.frame) / double(b.frame - a.frame);
        auto mix = [t](double u, double v) { return u + (v - u) * t; };
        return {f, mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.alpha, b.alpha)};
    }
    MotionKey last = keys.back();
    last.frame = f;
    return last;
}

}  // namespace greens
