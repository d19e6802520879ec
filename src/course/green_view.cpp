// The hole's green: both greens copies go to the hole's frame, the visible walls are baked, and
// the visible green is placed and turned so that floor n draws where the mapping puts height
// 100·n. Artwork holes hide the plain green and the sky; the others show both, with the ramp
// guides.

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/pmanager.h"
#include "course/course.h"
#include "course/floor_bake.h"
#include "enums/courses.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/trace.h"
#include "runtime/text/text_field.h"
#include "shell/shell.h"

namespace nf {

namespace {

rt::Clip* PartOf(rt::Container& mov, const char* name) { return mov.childNamed<rt::Clip>(name); }

// The machinery launches its particles straight into the artwork: they change every frame and
// are drawn as they are, never kept as pictures.
bool IsParticle(const rt::DisplayObject& clip) {
    static const std::unordered_set<std::string_view> symbols(PManager::symbols().begin(), PManager::symbols().end());
    return symbols.contains(clip.className());
}

// A layer reaching far beyond the artwork's frame (a tower whose floors climb out of sight,
// clouds high above) could be kept only around the view and drawn again whenever the camera
// leaves that part: it costs more than drawing it as it is.
bool ReachesFarOffScreen(const rt::DisplayObject& layer, const rt::DisplayObject& artwork) {
    constexpr double kArtWidth = 2436, kArtHeight = 1125;  // the artwork's full size
    constexpr double kFarthest = 2;
    const rt::Rect b = layer.bounds(&artwork);
    return b.width > kFarthest * kArtWidth || b.height > kFarthest * kArtHeight;
}

// True when the artwork draws anything besides the layer the ball's clips move into.
bool ArtworkDrawn(const rt::Container& artwork) {
    for (const auto& child : artwork.children())
        if (child->name() != "ballfront" && !child->bounds(&artwork).isEmpty()) return true;
    return false;
}

}  // namespace

void Course::GoToHoleFrame(rt::Container& greens, bool bake) {
    const int frame = current_hole + 1;
    if (bake && floorBitmaps.size() < static_cast<size_t>(2 * floorTot + 2)) floorBitmaps.resize(2 * floorTot + 2);
    for (int n = 1; n <= floorTot; ++n) {
        const std::string floor = "l" + std::to_string(n);
        // The raised edge copy keeps its colours; the floor copy under it is darkened.
        for (const bool edge : {true, false}) {
            const std::string path = (edge ? floor + "b" : floor) + ".mov";
            auto* mov = greens.descendantNamed<rt::Clip>(path);
            if (!mov) {
                rt::trace("course art: " + greens.className() + " has no " + path);
                continue;
            }
            mov->gotoAndStop(frame);
            for (const char* part : {"borders", "temps", "zones", "floor"}) {
                if (rt::Clip* clip = PartOf(*mov, part)) clip->gotoAndStop(frame);
            }
            if (!bake) continue;
            if (rt::Clip* borders = PartOf(*mov, "borders"))
                BakeBorders(*mov, *borders, floorBitmaps[2 * n + (edge ? 1 : 0)], !edge);
        }
    }
}

void Course::VisGreenPosition(rt::DisplayObject& obj) const {
    obj.setPosition(green_xscreen * green_zoom, green_yscreen * green_zoom);
}

void Course::VisGreenUpdateAll() {
    const int row = std::max(0, std::min(holeTot - 1, current_hole));
    if (abstractmode) {
        green_xscreen = 0;
        green_yscreen = 130;
        green_zoom = 2;
    } else {
        green_xscreen = holes[row][HParam::greenxp];
        green_yscreen = holes[row][HParam::greenyp];
        green_zoom = 2 * holes[row][HParam::greensc];
    }
    for (rt::DisplayObject* layer : {static_cast<rt::DisplayObject*>(colcont.get()),
                                     static_cast<rt::DisplayObject*>(visgreens.get()),
                                     static_cast<rt::DisplayObject*>(rampguides.get())}) {
        if (!layer) continue;
        VisGreenPosition(*layer);
        layer->setScale(green_zoom);
    }
    if (auto* text = dynamic_cast<rt::TextField*>(readout.get())) {
        text->setText(std::to_string(green_xscreen) + " " + std::to_string(green_yscreen) + " " +
                      std::to_string(green_zoom / 2));
    }
    if (!visgreens) return;
    // The floor layer squashes and lifts, the plane inside it turns: a turn inside a squash is
    // the projection; a squash inside a turn would shear the green.
    for (int n = 1; n <= floorTot; ++n) {
        const std::string floor = "l" + std::to_string(n);
        for (const bool edge : {true, false}) {
            auto layer = visgreens->childByName(edge ? floor + "b" : floor);
            if (!layer) continue;
            layer->setScaleY(green_yscale);
            layer->setY(-30.0 * n - (edge ? 5 : 0));
            if (auto* layerBox = dynamic_cast<rt::Container*>(layer.get()))
                if (rt::DisplayObject* mov = layerBox->childNamed("mov")) mov->setRotation(green_angle);
        }
    }
}

void Course::HoleGuideVisibility() {
    if (animation) animation->setAlpha(1);
    // A location whose artwork is still a stand-in (nothing drawn) plays on the plain green even
    // where its hole table expects finished art.
    const bool drawn = animation && ArtworkDrawn(*animation);
    const bool artworked =
        abstractmode || (drawn && current_hole < holeTot && holes[current_hole][HParam::artworked] != 0);
    if (current_hole < holeTot && animation) {
        if (artworked) {
            animation->setVisible(true);
            CacheArtworkLayers();
        } else if (animation->visible()) {
            animation->setVisible(false);
            if (ballobjects && camera) camera->addChild(ballobjects);
        }
    }
    for (rt::DisplayObject* plain : {static_cast<rt::DisplayObject*>(visgreens.get()),
                                     static_cast<rt::DisplayObject*>(rampguides.get())})
        if (plain) plain->setVisible(!artworked);
    // The shell's sky is the plain green's backdrop only. However the course was opened (through
    // its score screen, which hides the sky, or straight from a menu or the resume page, which
    // show it), a hole with artwork is drawn without it, and no frame paints it under the art.
    context_.shell.Sky().setVisible(!artworked);
    if (guides) guides->active = !artworked;
}

void Course::CacheArtworkLayers() {
    if (!animation || !animation->visible()) return;
    for (const auto& child : animation->children()) {
        if (child->cacheAsBitmap() || child == ballobjects || child->name() == "ballfront" || IsParticle(*child))
            continue;
        if (ReachesFarOffScreen(*child, *animation)) continue;
        child->setCacheAsBitmap(true);
    }
}

}  // namespace nf
