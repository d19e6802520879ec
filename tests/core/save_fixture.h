#pragma once
// A fresh save for each test: memory stores (or a service a test supplies), the default player,
// a fixed random seed, no shell hooks and an empty notice queue. Traces are collected. The whole
// game state is reset after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include "core/shell_state.h"
#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"
#include "scores/reward.h"

namespace nf {

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        useStores(rt::makeMemoryStores());
        Data::rng().reseed(7);
        SaveData::hooks = {};
        Reward::Connect();
        Reward::hooks = {};
        Reward::hooks.clockMs = [this] { return clockMs_; };
        Reward::Init();
        oldSink_ = rt::setTraceSink([this](std::string_view m) { traces_.emplace_back(m); });
    }
    void TearDown() override {
        rt::setTraceSink(oldSink_);
        gameState.Reset();
    }

    // Starts over with another store service, as a new run of the game would.
    void useStores(std::shared_ptr<rt::StoreService> service) {
        Data::userSO.reset();
        Data::globalSO.reset();
        Data::userID = "default";
        Data::stores = std::move(service);
    }

    static rt::StoreValue& global() { return Data::userSO->data()["global"]; }

    double clockMs_ = 0;
    std::vector<std::string> traces_;

private:
    rt::TraceSink oldSink_;
};

}  // namespace nf
