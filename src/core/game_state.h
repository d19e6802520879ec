#pragma once
// The game's mutable state, in one object. Every value the game's services keep between calls
// lives here, in the part of the subsystem that uses it; the names the game code uses (Data::,
// ShellState::, SFX::, PManager::, SaveData::hooks, Reward::, Ext::, Keys::inst()) refer into
// it. Reset puts all of it back to how a fresh process starts: the shell does so when it starts
// and when it ends, and test fixtures do so around each test, so every run starts clean.
//
// Nothing here is loaded content (the art library and the sound library belong to the runtime);
// the translation sheet is, but it is read again by the shell's start-up after a reset.

#include "core/game_random.h"
#include "core/particle_state.h"
#include "core/registry_state.h"
#include "core/save_hooks.h"
#include "core/shell_values.h"
#include "core/sound_state.h"
#include "ext/host_state.h"
#include "scores/reward_state.h"
#include "shell/keys.h"

namespace nf {

struct GameState {
    RegistryState registry;
    ShellValues shell;
    SoundState sound;
    ParticleState particles;
    SaveHooks saveHooks;
    RewardState reward;
    HostState host;
    Keys keys;
    // The one random generator of the game (Data::rng).
    GameRandom random;

    // Every value back to its start value. The object stays where it is, so the names that
    // refer into it stay valid.
    void Reset() { *this = GameState{}; }
};

// The game state of this process.
inline GameState gameState;

}  // namespace nf
