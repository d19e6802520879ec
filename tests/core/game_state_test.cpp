#include <gtest/gtest.h>

#include <string>

#include "core/data.h"
#include "core/game_random.h"
#include "core/game_state.h"
#include "core/get.h"
#include "core/pmanager.h"
#include "core/save_data.h"
#include "core/sfx.h"
#include "core/shell_state.h"
#include "enums/platform.h"
#include "ext/ext.h"
#include "scores/reward.h"
#include "shell/keys.h"

namespace nf {
namespace {

// Every subsystem's names lead into the one game state, and one reset takes all of them back to
// how a fresh process starts; the names stay valid across it.
TEST(GameState, OneResetPutsEveryNameBackToItsStartValue) {
    Data::userID = "p2";
    Data::mnav_a = 3;
    Data::buttondist = 5;
    Data::dict["snd_click"] = 1200;
    Data::tip_par.val = 4;
    Get::translate = [](std::string_view) { return std::string("x"); };
    ShellState::inc = 42;
    ShellState::testmode = true;
    ShellState::screenRange = 0.7;
    ShellState::platform = Platforms::desktop;
    SFX::chanvol[SChan::gen] = 0.5;
    PManager::force_expire = true;
    SaveData::hooks.settleLanguage = [] {};
    Reward::hooks.clockMs = [] { return 1.0; };
    Reward::Rank_Unlock(3);
    ASSERT_FALSE(Reward::Pending().empty());
    Ext::started = true;
    Keys::inst().key[65] = 2;
    Keys::inst().keystring = "jump";

    gameState.Reset();

    EXPECT_EQ(Data::userID, "default");
    EXPECT_EQ(Data::mnav_a, 0);
    EXPECT_EQ(Data::buttondist, Data::kNoButtonDistance);
    EXPECT_TRUE(Data::dict.empty());
    EXPECT_EQ(Data::tip_par.val, 1);
    EXPECT_EQ(Get::str("l_stroke"), "l_stroke");
    EXPECT_EQ(ShellState::inc, 0);
    EXPECT_FALSE(ShellState::testmode);
    EXPECT_EQ(ShellState::screenRange, 0);
    EXPECT_EQ(ShellState::platform, Platforms::iPhone);
    EXPECT_EQ(SFX::chanvol[SChan::gen], 0);
    EXPECT_FALSE(PManager::force_expire);
    EXPECT_FALSE(SaveData::hooks.settleLanguage);
    EXPECT_FALSE(Reward::hooks.clockMs);
    EXPECT_TRUE(Reward::Pending().empty());
    EXPECT_FALSE(Ext::started);
    EXPECT_EQ(Keys::inst().key[65], 0);
    EXPECT_EQ(Keys::inst().keystring, "");

    // Written through a name after the reset, read through the state, and back.
    Data::mnav_a = 2;
    EXPECT_EQ(gameState.registry.mnav_a, 2);
    gameState.shell.inc = 9;
    EXPECT_EQ(ShellState::inc, 9);
    gameState.Reset();
}

// The generator that draws before any source is handed over is the state's own: after a reset it
// starts its sequence again, as in a fresh process, and never draws from a copy that is gone.
TEST(GameState, TheGeneratorStartsAgainAfterAReset) {
    GameRandom expected;
    Data::rng().next();
    Data::rng().next();
    gameState.Reset();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Data::rng().next(), expected.next()) << i;
    gameState.Reset();
}

}  // namespace
}  // namespace nf
