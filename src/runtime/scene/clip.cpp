#include "runtime/scene/clip.h"

#include <algorithm>
#include <string>

#include "runtime/art/art_library.h"
#include "runtime/art/symbol_instance.h"
#include "runtime/scene/clip_scripts.h"
#include "runtime/scene/trace.h"

namespace rt {
namespace {

// Deeper than any art chains its gotos; past it the actions of a frame are skipped and traced.
constexpr int kMaxActionDepth = 16;

const std::string& noLabel() {
    static const std::string empty;
    return empty;
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

// Between two keys the parts move evenly and turns take the shorter way round, as art tools tween.
Matrix mix(const Matrix& from, const Matrix& to, double t) {
    const MatrixParts a = MatrixParts::of(from);
    const MatrixParts b = MatrixParts::of(to);
    return MatrixParts{mix(a.x, b.x, t),
                       mix(a.y, b.y, t),
                       mix(a.scaleX, b.scaleX, t),
                       mix(a.scaleY, b.scaleY, t),
                       a.rotation + normalizedDegrees(b.rotation - a.rotation) * t,
                       a.skew + normalizedDegrees(b.skew - a.skew) * t}
        .toMatrix();
}

ColorTransform mix(const ColorTransform& a, const ColorTransform& b, double t) {
    ColorTransform r;
    r.redMultiplier = mix(a.redMultiplier, b.redMultiplier, t);
    r.greenMultiplier = mix(a.greenMultiplier, b.greenMultiplier, t);
    r.blueMultiplier = mix(a.blueMultiplier, b.blueMultiplier, t);
    r.alphaMultiplier = mix(a.alphaMultiplier, b.alphaMultiplier, t);
    r.redOffset = mix(a.redOffset, b.redOffset, t);
    r.greenOffset = mix(a.greenOffset, b.greenOffset, t);
    r.blueOffset = mix(a.blueOffset, b.blueOffset, t);
    r.alphaOffset = mix(a.alphaOffset, b.alphaOffset, t);
    return r;
}

// A text symbol's box sits in its own space, so the placement moves the box rather than replacing
// its offset.
Matrix placedMatrix(const Placement& p, const Matrix& key) {
    if (!p.def || p.def->kind != SymbolKind::Text) return key;
    return Matrix::translation(p.def->text.box.x, p.def->text.box.y).then(key);
}

}  // namespace

struct Clip::Live {
    std::vector<std::shared_ptr<DisplayObject>> instances;  // null while out of the span
    std::vector<int> keyShown;  // the key last applied to the instance; -1 for none yet
};

Clip::Clip() : live_(std::make_unique<Live>()) {}

Clip::Clip(std::shared_ptr<const SymbolDef> symbol) : symbol_(std::move(symbol)), live_(std::make_unique<Live>()) {
    if (!symbol_) return;
    setClassName(symbol_->name);
    live_->instances.resize(symbol_->placements.size());
    live_->keyShown.assign(symbol_->placements.size(), -1);
    script_ = ClipScripts::make(symbol_->name);
    const uint64_t entry = ++entries_;
    placeTimelineChildren(1);
    if (script_) script_->constructed(*this);
    finishEntry(1, entry);
}

Clip::~Clip() = default;

int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->totalFrames) : 1; }

const std::vector<FrameLabel>& Clip::labels() const {
    static const std::vector<FrameLabel> none;
    return symbol_ ? symbol_->labels : none;
}

const std::string& Clip::currentLabel() const {
    const std::string* found = &noLabel();
    for (const FrameLabel& l : labels()) {
        if (l.frame > currentFrame_) break;
        found = &l.name;
    }
    return *found;
}

const std::string& Clip::currentFrameLabel() const {
    const std::string* found = &noLabel();
    for (const FrameLabel& l : labels()) {
        if (l.frame == currentFrame_) found = &l.name;
    }
    return *found;
}

int Clip::frameOfLabel(std::string_view label) const {
    for (const FrameLabel& l : labels()) {
        if (l.name == label) return l.frame;
    }
    return 0;
}

int Clip::clampedFrame(int frame) const { return std::clamp(frame, 1, totalFrames()); }

void Clip::play() { playing_ = true; }
void Clip::stop() { playing_ = false; }

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    goTo(clampedFrame(frame));
}

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    goTo(clampedFrame(frame));
}

void Clip::gotoAndStop(std::string_view label) {
    const int f = frameOfLabel(label);
    if (f == 0) {
        trace("gotoAndStop: no label \"" + std::string(label) + "\" in " + className() + " " + name());
        return;
    }
    gotoAndStop(f);
}

void Clip::gotoAndPlay(std::string_view label) {
    const int f = frameOfLabel(label);
    if (f == 0) {
        trace("gotoAndPlay: no label \"" + std::string(label) + "\" in " + className() + " " + name());
        return;
    }
    gotoAndPlay(f);
}

void Clip::nextFrame() { gotoAndStop(currentFrame_ + 1); }
void Clip::prevFrame() { gotoAndStop(currentFrame_ - 1); }

void Clip::advance() {
    if (!playing_ || totalFrames() == 1) return;
    enterFrame(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1);
}

void Clip::goTo(int frame) {
    // Going to the frame already shown doesn't enter it again: its actions would run twice.
    if (frame != currentFrame_) enterFrame(frame);
}

void Clip::enterFrame(int frame) {
    const uint64_t entry = ++entries_;
    currentFrame_ = frame;
    placeTimelineChildren(frame);
    finishEntry(frame, entry);
}

void Clip::finishEntry(int frame, uint64_t entry) {
    if (symbol_ && actionDepth_ >= kMaxActionDepth) {
        trace("frame actions of " + className() + " go to each other without end; stopped at frame " +
              std::to_string(frame));
        playing_ = false;
        return;
    }
    ++actionDepth_;
    if (symbol_) {
        const auto& actions = symbol_->actions;
        auto it = std::lower_bound(actions.begin(), actions.end(), frame,
                                   [](const auto& a, int f) { return a.first < f; });
        for (; it != actions.end() && it->first == frame && entries_ == entry; ++it) {
            const FrameAction& a = it->second;
            switch (a.op) {
                case FrameAction::Op::Stop: stop(); break;
                case FrameAction::Op::Play: play(); break;
                case FrameAction::Op::GotoAndStop:
                    a.label.empty() ? gotoAndStop(a.frame) : gotoAndStop(a.label);
                    break;
                case FrameAction::Op::GotoAndPlay:
                    a.label.empty() ? gotoAndPlay(a.frame) : gotoAndPlay(a.label);
                    break;
            }
        }
    }
    if (script_ && entries_ == entry) script_->frameEntered(*this, frame);
    --actionDepth_;
}

// --- timeline children ---

void Clip::placeTimelineChildren(int frame) {
    if (!symbol_) return;
    const auto& placements = symbol_->placements;
    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        auto& inst = live_->instances[i];
        const bool inSpan = p.firstFrame <= frame && frame <= p.lastFrame;
        if (!inSpan) {
            if (inst) {
                // Code may have removed or moved it meanwhile; only take it from here.
                if (inst->parent() == this) eraseChildRaw(childIndex(*inst));
                inst.reset();
            }
            continue;
        }
        if (!inst) {
            // Hand-made definitions may name their children without resolving them.
            inst = p.def ? instantiate(p.def) : ArtLibrary::shared().create(p.symbol);
            if (!p.instanceName.empty()) inst->setName(p.instanceName);
            live_->keyShown[i] = -1;
            insertChildRaw(inst, insertionIndex(i));
        }
        applyKey(i, frame);
    }
}

int Clip::insertionIndex(size_t placement) const {
    // Placements are sorted by depth: go just above the nearest lower one that is here, else just
    // below the nearest higher one, else at the bottom, under whatever code has added.
    const auto& live = live_->instances;
    for (size_t j = placement; j-- > 0;) {
        if (live[j] && live[j]->parent() == this) return childIndex(*live[j]) + 1;
    }
    for (size_t j = placement + 1; j < live.size(); ++j) {
        if (live[j] && live[j]->parent() == this) return childIndex(*live[j]);
    }
    return 0;
}

void Clip::applyKey(size_t placement, int frame) {
    const Placement& p = symbol_->placements[placement];
    if (p.keys.empty()) return;
    // The key in force: the last one starting at or before the frame (the first holds from the start).
    size_t k = 0;
    while (k + 1 < p.keys.size() && p.keys[k + 1].frame <= frame) ++k;
    const Placement::Key& key = p.keys[k];
    DisplayObject& inst = *live_->instances[placement];
    const bool between = p.tween && k + 1 < p.keys.size() && frame > key.frame;
    if (between) {
        const Placement::Key& next = p.keys[k + 1];
        const double t = static_cast<double>(frame - key.frame) / (next.frame - key.frame);
        inst.setMatrix(placedMatrix(p, mix(key.matrix, next.matrix, t)));
        inst.setColorTransform(mix(key.color, next.color, t));
        inst.setVisible(key.visible);
        live_->keyShown[placement] = -1;  // so reaching the next key exactly applies it
        return;
    }
    // Held keys are applied once, so code may move a timeline child between keys.
    if (live_->keyShown[placement] == static_cast<int>(k)) return;
    live_->keyShown[placement] = static_cast<int>(k);
    inst.setMatrix(placedMatrix(p, key.matrix));
    inst.setColorTransform(key.color);
    inst.setVisible(key.visible);
}

}  // namespace rt
