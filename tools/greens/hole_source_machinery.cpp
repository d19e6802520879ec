// The reading of a hole's machinery: its layers, props, areas, cues, stages and masks.

#include "greens/hole_sections.h"

#include <set>
#include <string>

namespace greens::reading {
namespace {

// Asked of props with more than one frame only. "rise" and "raise" are two separate motions here,
// and "rise" alone is made to give a height.
const std::set<std::string> kMotions = {"sway", "drop", "spin", "slide", "rise", "raise"};

// A clip's own frame labels: each on a frame of its timeline, none twice.
std::vector<ClipLabel> readLabels(Reader& r, int frames) {
    std::vector<ClipLabel> labels;
    r.each("labels", [&](Reader& l) {
        ClipLabel label{l.text("label"), l.integer("frame"), l.flag("stop", false)};
        if (label.frame < 1 || label.frame > frames)
            l.fail("frame " + std::to_string(label.frame) + " is not a frame of the clip (1.." + std::to_string(frames) + ")");
        for (const ClipLabel& other : labels)
            if (other.label == label.label) l.fail("the label \"" + label.label + "\" is used twice");
        labels.push_back(label);
    }, true);
    // A label on frame 1 of a one-frame clip passes the range test above and is caught here; one
    // on frame 2 has already failed there.
    if (!labels.empty() && frames < 2) r.fail("labels need a timeline: \"frames\" above 1");
    return labels;
}

}  // namespace

// Sets no rule on parents or repeated names, as its callers differ: loadLocation refuses both for
// the end section, readMachinery takes the areas as they come.
AreaSource readArea(Reader& a) {
    AreaSource area;
    area.name = a.text("name");
    area.parent = a.text("parent", std::string());
    area.floor = a.floor();
    area.pieces = a.shape(false);
    return area;
}

void readMachinery(Reader& r, HoleSource& hole, const LocationSource& location) {
    // A hole without machinery keeps the defaults of HoleSource, 24 and 6 frames, and empty lists.
    if (!r.has("machinery")) return;
    Reader m = r.child(r.at("machinery"), "machinery");
    hole.buildFrames = m.integer("buildFrames", 24);
    hole.restFrames = m.integer("restFrames", 6);
    if (hole.buildFrames < 1 || hole.restFrames < 1) m.fail("section lengths must be at least 1 frame");

    const json& layers = m.list("layers");
    // Shared by all layers, so a floor goes into one layer at most. A floor repeated within one
    // layer is refused as well; a floor in no layer is not reported here.
    std::set<int> placed;
    for (size_t i = 0; i < layers.size(); ++i) {
        const json& lj = layers[i];
        // The name is looked up in the raw JSON so that the reader can carry it in faults; a layer
        // without a usable name goes by its position, the first as "layer 0".
        const bool named = lj.is_object() && lj.contains("name") && lj["name"].is_string();
        Reader l = m.child(lj, "layer " + (named ? lj["name"].get<std::string>() : std::to_string(i)));
        LayerSource layer;
        layer.name = l.text("name");
        layer.frames = l.integer("frames", 1);
        if (layer.frames < 1) l.fail("\"frames\" must be at least 1");
        layer.labels = readLabels(l, layer.frames);
        layer.gate = l.text("gate", std::string());
        // Layer frame n draws gate frame n, so a single frame could not show the gate change.
        if (!layer.gate.empty() && layer.frames < 2) l.fail("a layer showing a gate needs \"frames\" above 1");
        for (const json& f : l.list("floors")) {
            if (!f.is_number_integer()) l.fail("floors must be whole numbers");
            const int n = f.get<int>();
            if (!hole.floor(n)) l.fail("floor " + std::to_string(n) + " is not a floor of this hole");
            if (!placed.insert(n).second) l.fail("floor " + std::to_string(n) + " is in two layers");
            layer.floors.push_back(n);
        }
        l.done();
        hole.layers.push_back(std::move(layer));
    }

    m.each("props", [&](Reader& p) {
        PropSource prop;
        prop.scenery = p.text("scenery");
        prop.name = p.text("name", std::string());
        prop.layer = p.text("layer", std::string());
        prop.inside = p.flag("inside", false);
        // With the parent test below this leaves four placings: no layer or parent, a layer,
        // inside a layer, or inside a prop. A prop with both "inside" and "parent" always fails,
        // here without a layer and below with one.
        if (prop.inside && prop.layer.empty()) p.fail("a prop inside a layer needs its \"layer\"");
        prop.parent = p.text("parent", std::string());
        if (!prop.parent.empty() && !prop.layer.empty()) p.fail("a prop inside another prop takes no \"layer\"");
        prop.symbol = p.text("symbol", std::string());
        if (!location.scenery.count(prop.scenery)) p.fail("no scenery \"" + prop.scenery + "\" in the location");
        prop.floor = p.floor();
        prop.x = p.num("x");
        prop.y = p.num("y");
        prop.scale = p.num("scale", 1);
        prop.frames = p.integer("frames", 1);
        if (prop.frames < 1) p.fail("\"frames\" must be at least 1");
        // The default depends on frames, read just above: a clip with a timeline sways, a still
        // prop gets no motion.
        prop.motion = p.text("motion", std::string(prop.frames > 1 ? "sway" : ""));
        if (prop.frames > 1 && !kMotions.count(prop.motion)) p.fail("unknown motion \"" + prop.motion + "\"");
        if (prop.frames > 1 && prop.name.empty()) p.fail("a machinery clip needs a name");
        if (p.has("slide")) prop.slide = p.point(p.at("slide"));
        prop.rise = p.num("rise", 0);
        // A missing height reads as 0, so leaving it out and writing 0 give the same fault.
        if (prop.motion == "rise" && prop.rise == 0) p.fail("a \"rise\" needs the height it climbs by: \"rise\"");
        prop.labels = readLabels(p, prop.frames);
        prop.rewinds = p.flag("rewinds", false);
        if (prop.rewinds && prop.frames < 2) p.fail("\"rewinds\" needs a timeline: \"frames\" above 1");
        prop.loops = p.flag("loops", false);
        if (prop.loops && prop.frames < 2) p.fail("\"loops\" needs a timeline: \"frames\" above 1");
        if (prop.loops && prop.rewinds) p.fail("a clip that loops never rests, so it can't rewind");
        hole.props.push_back(std::move(prop));
    });

    m.each("areas", [&](Reader& a) { hole.areas.push_back(readArea(a)); });

    m.each("cues", [&](Reader& c) {
        CueSource cue{c.text("label"), c.integer("frame")};
        // The ball waits for the current label to begin with "ball": a cue after that label
        // would hold it back.
        if (cue.frame < 0 || cue.frame >= hole.buildFrames)
            c.fail("frame " + std::to_string(cue.frame) + " is not in the build-in before the \"ball\" label (0.." +
                   std::to_string(hole.buildFrames - 1) + ")");
        hole.cues.push_back(cue);
    });

    m.each("stages", [&](Reader& s) {
        StageSource stage{s.text("label"), s.integer("frames", 20)};
        if (stage.frames < 1) s.fail("\"frames\" must be at least 1");
        hole.stages.push_back(stage);
    });

    m.each("masks", [&](Reader& k) {
        MaskSource mask;
        mask.label = k.text("label");
        mask.floor = k.floor();
        for (const json& cut : k.list("cuts")) {
            Reader c = k.child(cut, "mask " + mask.label);
            MaskCut mc;
            mc.footprint = c.shape(false).front();
            mc.up = c.num("up", 0);
            mc.down = c.num("down", 0);
            // Both are distances from the footprint's floor, one upwards and one downwards, so
            // neither takes a sign; left out, each is 0.
            if (mc.up < 0 || mc.down < 0) c.fail("\"up\" and \"down\" must not be negative");
            c.done();
            mask.cuts.push_back(std::move(mc));
        }
        hole.masks.push_back(std::move(mask));
    });
    m.done();
}

}  // namespace greens::reading
