#pragma once
// Screens that only count what the shell asks of them, registered as the shell's makers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/main.h"
#include "shell/screens.h"

namespace nf {

// Which screen updated, in order, across all fakes.
inline std::vector<std::string>& UpdateLog() {
    static std::vector<std::string> log;
    return log;
}

// What every fake does in its update: notes it, runs what the test asked of this frame (a screen
// often closes itself from its update) and then goes on using its own state, as a screen would.
struct FakeUpdates {
    std::function<void()> onUpdate;
    int updates = 0;
};
template <class Fake>
void Updated(Fake* fake, const char* name) {
    UpdateLog().push_back(name);
    if (fake->onUpdate) fake->onUpdate();
    ++fake->updates;
}

class FakeMenu final : public MenuScreen, public FakeUpdates {
public:
    void Update() override { Updated(this, "menu"); }
    int Choice() const override { return -1; }
    bool SubmenuOpen() const override { return false; }
    void Back() override {}
};

class FakeScores final : public ScoresScreen, public FakeUpdates {
public:
    explicit FakeScores(int id) : id_(id) {}
    void Update() override { Updated(this, "scores"); }
    int CourseID() const override { return id_; }

private:
    int id_;
};

class FakeCourse final : public CourseScreen, public FakeUpdates {
public:
    FakeCourse(int id, int hole) : id_(id), hole_(hole) {}
    void Update() override { Updated(this, "course"); }
    // Saves as a course does when it closes: into the store open now.
    void PrepareForRemoval() override {
        ++removals;
        if (onRemoval) onRemoval();
    }
    int CourseID() const override { return id_; }
    int CurrentHole() const override { return hole_; }
    std::shared_ptr<rt::Container> Artwork() const override { return nullptr; }
    void SaveGameStateBeforeClose() override { ++saves; }
    void ConfirmRestartHide() override {}
    void AimingCancel() override {}
    void SkinUpdate() override {}
    bool InHoleTransition() const override { return false; }
    void SetAutorestart() override {}
    std::shared_ptr<rt::DisplayObject> TipButton() const override { return nullptr; }
    std::shared_ptr<rt::Container> UIcont() const override { return nullptr; }
    bool ShowUIbuttons() const override { return true; }

    int removals = 0;
    int saves = 0;
    std::function<void()> onRemoval;

private:
    int id_;
    int hole_;
};

class FakeSettings final : public SettingsScreen, public FakeUpdates {
public:
    void Update() override { Updated(this, "settings"); }
    void RefreshSelectors() override {}
};

class FakeProfile final : public ProfileScreen, public FakeUpdates {
public:
    void Update() override { Updated(this, "profile"); }
    void Initiate(bool, bool) override {}
    double RankUpdateMs() const override { return 0; }
    void CleanUp() override {}
};

inline void RegisterFakes(Main& main) {
    UpdateLog().clear();
    using Context = ScreenMakers::Context;
    main.makers.mainMenu = [](Context, int, int) { return std::make_shared<FakeMenu>(); };
    main.makers.scores = [](Context, int id, bool, int, int) { return std::make_shared<FakeScores>(id); };
    main.makers.course = [](Context, int id, int hole, bool, bool) {
        return std::make_shared<FakeCourse>(id, hole);
    };
    main.makers.settings = [](Context, bool, int, int) { return std::make_shared<FakeSettings>(); };
    main.makers.profile = [](Context) { return std::make_shared<FakeProfile>(); };
}

}  // namespace nf
