/*
 * Builds the sprite pools, launches sprites from them and steps the live ones until they retire.
 * Init lays the pools out; add picks a sprite by its type's turn counter, lists its pool index in
 * `active` and lets Launch set the type's own values. update walks `active`, calling Step and,
 * past the lifetime, Retire; bursts queued on that walk are launched after it. The state sits in
 * gameState.particles, and a repeated Init invalidates particle pointers taken earlier.
 */
#include "core/pmanager.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/particle_behaviours.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/trace.h"

namespace nf {

namespace {

using particle_behaviour::random;

constexpr double kRadians = std::numbers::pi / 180;

// `flip` acts on the width alone: sc 2, scoffset 0.5 and flip -1 show as -1 by 1, a mirrored
// sprite.
void ShowScale(Particle& p) {
    p.sprite->setScaleX(p.sc * p.scoffset * p.flip);
    p.sprite->setScaleY(p.sc * p.scoffset);
}

// The values every sprite has while it waits in its pool.
void Rest(Particle& p, int type) {
    // The sprite is moved out first and handed back, because the assignment below overwrites the
    // whole particle; the other fields fall back to their defaults.
    Particle rested;
    rested.sprite = std::move(p.sprite);
    rested.type = type;
    p = std::move(rested);
    p.sprite->setVisible(false);
}

}  // namespace

const std::array<std::string_view, PType::total>& PManager::symbols() {
    // Indexed by type, so the order must match PType and poolSize. A name left out would shift the
    // later ones and leave an empty one at the end.
    static const std::array<std::string_view, PType::total> names{
        "SmokePuff1", "flamelick1",  "Drip1",      "Drip1",     "fworkexp1",    "ember1",     "leaf1",
        "spark1",     "qray1",       "qtrans1",    "qglitter1", "qspag1",       "qstar1",     "cgate1",
        "fworkspark1", "atomspec1",  "fworkexp1",  "water1",    "chipping1",    "airbub1",    "Ripple1",
        "NoticePop1", "fworkexp1",   "p_gene",     "p_gene",    "SmokePuff1",   "SmokePuff1", "SmokePuff1",
        "fworkexp1",  "fworkexp1",   "p_crumbs",   "p_dirt",    "p_electric",   "water1",     "p_shrap",
        "qstar1",     "p_iceshaving", "p_inflate", "p_paintdrop", "p_paintmark", "p_mantle",  "Ripple1"};
    return names;
}

void PManager::Init() {
    // `active` holds indices into the pool, so live sprites must leave their parents before the
    // pool is cleared.
    for (const int index : active) {
        if (auto* parent = pool[static_cast<std::size_t>(index)].sprite->parent())
            parent->removeChild(*pool[static_cast<std::size_t>(index)].sprite);
    }
    active.clear();
    gameState.particles.bursts.clear();
    pool.clear();
    force_expire = false;
    current = {};
    int total = 0;
    for (int type = 0; type < PType::total; ++type) total += poolSize[static_cast<std::size_t>(type)];
    // Sized once and not grown by launches, so the pointers add returns stay valid until the next
    // Init.
    pool.resize(static_cast<std::size_t>(total));
    active.reserve(static_cast<std::size_t>(total));
    std::size_t index = 0;
    for (int type = 0; type < PType::total; ++type) {
        const std::string_view symbol = symbols()[static_cast<std::size_t>(type)];
        for (int n = 0; n < poolSize[static_cast<std::size_t>(type)]; ++n, ++index) {
            Particle& p = pool[index];
            p.sprite = rt::ArtLibrary::shared().createClip(symbol);
            Rest(p, type);
        }
        // With pools of 150, 150 and 100, the first three ends are 149, 299 and 399; firstIndex(2)
        // is then 299 + 1 = 300.
        type_end_reg[static_cast<std::size_t>(type)] = static_cast<int>(index) - 1;
    }
}

Particle* PManager::add(rt::Container& container, int type, double scale, rt::Point point, double angle,
                        int colour, double markscale) {
    if (type < 0 || type >= PType::total || pool.empty()) {
        rt::trace("PManager: cannot launch particle type " + std::to_string(type));
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(type);
    const int index = firstIndex(type) + current[slot];
    Particle& p = pool[static_cast<std::size_t>(index)];
    // A sprite restarted while still live keeps its place in `active`; a second entry would step
    // it twice per update.
    if (p.liveSlot < 0) {
        p.liveSlot = static_cast<int>(active.size());
        active.push_back(index);
    }
    container.addChild(p.sprite);

    p.type = type;
    p.col = colour;
    p.xp = point.x;
    p.yp = point.y;
    p.xpoffset = p.ypoffset = 0;
    p.vel = {0, -0.4};
    p.gravity = -0.3;
    p.friction = 0.1;
    p.maxIterationsAlive = 30;
    p.iterationsAlive = 0;
    p.shrink = 0.95;
    p.fidget = 1;
    p.sc = scale;
    p.scoffset = 0.5 + random() * 0.5;
    p.sprite->setRotation(angle + random() * 30 - 15);
    p.rot = 0;
    p.flip = 1;
    p.Func = nullptr;
    // A reused sprite starts from its own look, whatever its last caller tinted or faded.
    p.sprite->setColorTransform({});
    p.sprite->setVisible(true);

    // Launch comes after the common values so that it can replace them, and before the position
    // and scale are shown so that its changes are seen at once.
    Launch(p, angle, markscale);
    p.sprite->setPosition(p.xp, p.yp);
    ShowScale(p);
    // Applied after Launch, so a type's own lifetime varies too: 30 becomes something from 21 to
    // 36 updates.
    p.maxIterationsAlive *= 0.7 + random() * 0.5;
    current[slot] = (current[slot] + 1) % poolSize[slot];
    return &p;
}

// The order matters: Func may change the values used below it. With the common launch values and
// no Func, the first step turns vel.y from -0.4 into (-0.4 - 0.3) * 0.9 = -0.63.
void PManager::Step(Particle& p) {
    if (p.Func) p.Func(p);
    p.vel.y += p.gravity;
    p.vel.x *= 1 - p.friction;
    p.vel.y *= 1 - p.friction;
    // The jitter costs two draws only for the types that have one.
    const double jitterX = p.fidget != 0 ? random() * 2 * p.fidget - p.fidget : 0;
    const double jitterY = p.fidget != 0 ? random() * 2 * p.fidget - p.fidget : 0;
    // Travel scales with `sc` but not with `scoffset`, so shrinking does not slow a sprite. The
    // offsets are added only to the shown position and do not build up in xp and yp.
    p.xp += (p.vel.x + jitterX) * p.sc;
    p.yp += (p.vel.y + jitterY) * p.sc;
    p.sprite->setPosition(p.xp + p.xpoffset, p.yp + p.ypoffset);
    p.scoffset *= p.shrink;
    ShowScale(p);
    if (p.rot != 0) p.sprite->setRotation(p.sprite->rotation() + p.rot);
    ++p.iterationsAlive;
}

// Expects a live particle. Retiring 7 from {7, 3, 9} leaves {9, 3}, with 9's liveSlot now 0; this
// takes the same time however long the list is.
void PManager::Retire(Particle& p) {
    // Swap the last live entry into this one's place.
    const int last = active.back();
    active[static_cast<std::size_t>(p.liveSlot)] = last;
    pool[static_cast<std::size_t>(last)].liveSlot = p.liveSlot;
    active.pop_back();
    // Cleared only after the swap: when p is itself the last entry, the swap has just written its
    // old slot back.
    p.liveSlot = -1;
    p.sprite->setVisible(false);
    if (auto* parent = p.sprite->parent()) parent->removeChild(*p.sprite);
}

void PManager::update() {
    std::size_t i = 0;
    while (i < active.size()) {
        Particle& p = pool[static_cast<std::size_t>(active[i])];
        Step(p);
        // A limit of 21.5 lets the 21st step pass and retires the sprite on the 22nd.
        if (p.iterationsAlive <= p.maxIterationsAlive) {
            ++i;
            continue;
        }
        // A shell still large enough bursts into smaller ones where it ends.
        if (p.type == PType::fworkexp && p.sprite->scaleX() > 0.5 && p.sprite->parent())
            gameState.particles.bursts.push_back({p.sprite->parent(), p.sc * 0.43, {p.sprite->x(), p.sprite->y()}, p.col});
        // Must follow the burst check, which needs the parent that Retire takes away.
        Retire(p);  // the last live entry now stands at i and is stepped next
    }
    // fireworkexplode adds to `active` but not to `bursts`, so this loop's list stays unchanged.
    // The new shells take their first step in the next update.
    for (const ParticleState::Burst& burst : gameState.particles.bursts) fireworkexplode(*burst.container, burst.scale, burst.point, burst.colour);
    gameState.particles.bursts.clear();
    force_expire = false;
}

void PManager::fireworkexplode(rt::Container& container, double s, rt::Point point, int colour) {
    const int offset = static_cast<int>(random() * 360);
    // Scale 1 gives 7 shells, 0.43 gives 3 (3.01 cut down), and 2 or more gives 14. Below 1/7 the
    // count is 0 and the loop, with its division by `shells`, does not run.
    const int shells = static_cast<int>(std::min(14.0, 7 * s));
    for (int k = 0; k < shells; ++k) {
        add(container, PType::fworkexp, s, point, 360.0 / shells * k + offset, colour);
        if (s > 1) {
            if (Particle* spag = add(container, PType::qspag, s, point))
                particle_behaviour::tint(*spag, 0xFFBB44, random() * 0.9);
        }
    }
}

Particle* PManager::radialwindAt(rt::Point screen, double greenYScale, rt::Container& container, int distance,
                                 int gap) {
    // Angle 0 is straight above the point, so a gap of 60 draws from 30 to 330. greenYScale below
    // squashes the ring vertically to fit the view.
    const double a = random() * (360 - gap) + gap * 0.5;
    screen.x += std::sin(a * kRadians) * -distance;
    screen.y += std::cos(a * kRadians) * -distance * greenYScale;
    return add(container, PType::wind, 1, screen, a);
}

void PManager::collectablestars(rt::Container& container, rt::Point point, double s) {
    for (int k = 0; k < 8; ++k) {
        add(container, PType::colstar, 0.45 * s, point, 45.0 * k);
        // The smaller stars head halfway between the larger ones: 22.5, 67.5 and so on against 0,
        // 45, 90.
        add(container, PType::colstar, 0.2 * s, point, 45.0 * (k + 0.5));
    }
}

void PManager::PEmitMov(const rt::Container& holder, rt::Container& container, int type, std::string_view name,
                        std::string_view childname, double scale) {
    const auto m = holder.childByName(name);
    if (!m) return;
    rt::Point at{m->x(), m->y()};
    double angle = m->rotation();
    const auto* asContainer = dynamic_cast<const rt::Container*>(m.get());
    // Without a matching `childname`, or when m is no container, the particle starts from m
    // itself.
    if (const auto child = asContainer && !childname.empty() ? asContainer->childByName(childname) : nullptr) {
        at.x += child->x();
        at.y += child->y();
        angle += child->rotation();
    }
    add(container, type, scale, at, angle);
}

void PManager::PEmitArea(const rt::DisplayObject* area, rt::Container& container, int type, double scale) {
    if (!area) return;
    const rt::Rect box = area->bounds(&area->root());
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Draws in the bounding box and keeps only a point on the shape. A shape filling half its
        // box misses all four times about once in 16 calls.
        const rt::Point stage{box.x + random() * box.width, box.y + random() * box.height};
        if (area->hitTestPoint(stage.x, stage.y, true)) {
            add(container, type, scale, container.globalToLocal(stage), 0);
            return;
        }
    }
}

}  // namespace nf
