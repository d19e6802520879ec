#include "runtime/scene/stage.h"

#include <memory>
#include <vector>

#include "runtime/scene/clip.h"

namespace rt {
namespace {

void collectClips(const Container& c, std::vector<std::shared_ptr<Clip>>& out) {
    for (const auto& child : c.children()) {
        if (auto clip = std::dynamic_pointer_cast<Clip>(child)) out.push_back(std::move(clip));
        if (const auto* sub = dynamic_cast<const Container*>(child.get())) collectClips(*sub, out);
    }
}

}  // namespace

Stage::Stage(double designWidth, double designHeight) : designWidth_(designWidth), designHeight_(designHeight) {}

void Stage::setDesignSize(double width, double height) {
    if (width <= 0 || height <= 0) return;
    designWidth_ = width;
    designHeight_ = height;
}

// The order of one tick:
//  1. The clips on the stage are listed in tree order: a parent before its children, children by
//     index, bottom first.
//  2. Each listed clip that is still on the stage when its turn comes advances once (a playing clip
//     moves to its next frame, wrapping after the last); entering the frame places its timeline
//     children and then runs the frame's actions and the clip's script.
//  Clips added during the tick (by actions, scripts or new timeline children) start next tick; a
//  clip removed before its turn doesn't advance.
void Stage::advanceTimelines() {
    std::vector<std::shared_ptr<Clip>> clips;
    collectClips(*this, clips);
    for (const auto& clip : clips) {
        if (&clip->root() == this) clip->advance();
    }
}

}  // namespace rt
