#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_record.h"
#include "core/save_stores.h"
#include "core/sfx.h"
#include "enums/platform.h"
#include "runtime/scene/clip.h"
#include "shell_fixture.h"

namespace nf {
namespace {

// The first frame at which each stage of the start sequence had ended.
struct Milestones {
    int studio = 0;    // the first splash is gone, the studio splash is up
    int logo = 0;      // the studio splash is gone, the logo plays
    int platform = 0;  // the platform was started
    int done = 0;      // the sequence is over and the first screen was opened
};

Milestones Watch(ShellRun& run, const std::vector<int>& taps, int last) {
    Milestones m;
    Main& main = run.main();
    run.RunTo(last, [&](int frame) {
        for (int t : taps)
            if (t == frame + 1) run.Tap();
        if (!m.studio && !main.splash1) m.studio = frame;
        if (!m.logo && m.studio && !main.splash2) m.logo = frame;
        if (!m.platform && Ext::started) m.platform = frame;
        if (!m.done && !main.loadseq) m.done = frame;
    });
    return m;
}

struct SequenceCase {
    const char* name;
    std::vector<int> taps;  // frames whose input holds a tap (it reads as a release one frame on)
    Milestones expected;
    // The desktop configuration: no first splash to watch, the gate open from the start.
    Milestones desktop;
};

TEST(StartSequence, FramesWithAndWithoutSkips) {
    const SequenceCase cases[] = {
        // The splash fades from its 31st counted frame to nothing at its 60th; the studio
        // splash runs 64 frames; the platform starts on logo frame 153 and answers before the
        // next frame, which opens the first screen.
        {"no input", {}, {61, 125, 278, 279}, {1, 65, 218, 218}},
        {"a skip in the first six frames is ignored", {4}, {61, 125, 278, 279}, {1, 65, 218, 218}},
        {"skip the first splash", {10}, {11, 75, 228, 229}, {1, 11, 164, 164}},
        {"skip every stage", {10, 20, 30}, {11, 21, 31, 32}, {1, 11, 21, 21}},
        // A skip on the logo counts at once, but the logo stays until its 7th frame.
        {"skip on the third logo frame", {10, 20, 23}, {11, 21, 24, 28}, {1, 11, 21, 21}},
    };
    for (const SequenceCase& c : cases) {
        ShellRun run(rt::makeMemoryStores());
        const Milestones m = Watch(run, c.taps, 400);
        const Milestones& e = kDesktopBuild ? c.desktop : c.expected;
        EXPECT_EQ(m.studio, e.studio) << c.name;
        EXPECT_EQ(m.logo, e.logo) << c.name;
        EXPECT_EQ(m.platform, e.platform) << c.name;
        EXPECT_EQ(m.done, e.done) << c.name;
    }
}

TEST(StartSequence, RepeatedSkipsStartThePlatformOnce) {
    ShellRun run(rt::makeMemoryStores(), {std::nullopt});
    int loads = 0;
    run.RunTo(125);
    ASSERT_TRUE(run.main().logoanim && run.main().logoanim->visible());
    // Every tap on the waiting logo shows the spinner again but asks the platform only once.
    for (int i = 0; i < 5; ++i) {
        run.Tap();
        run.RunTo(run.frame() + 3, [&](int) { loads += Ext::answerPending ? 1 : 0; });
    }
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Ext::started);
}

TEST(StartGate, WithoutAProfileTheLogoWaits) {
    if (kDesktopBuild) GTEST_SKIP() << "the desktop's gate is open from the start";
    ShellRun run(rt::makeMemoryStores(), {std::nullopt});
    run.RunTo(600);
    Main& main = run.main();
    EXPECT_TRUE(main.loadseq);
    EXPECT_FALSE(main.gateway);
    ASSERT_TRUE(main.logoanim);
    EXPECT_TRUE(main.logoanim->childByName("spinner")->visible());
    // A profile arriving later (a player signs in) opens the gate and the first screen.
    run.host().sdk().changePlayer("late");
    run.RunTo(601);
    EXPECT_FALSE(main.loadseq);
    EXPECT_EQ(Data::userID, "late");
}

// A phone without the platform would never hear of a profile: the gate opens where the platform
// would have been started, and the save already open is played.
TEST(StartGate, WithoutThePlatformTheGateOpensOnTheOpenSave) {
    if (kDesktopBuild) GTEST_SKIP() << "the desktop's gate is open from the start";
    ShellRun run(rt::makeMemoryStores(), {std::nullopt});
    Ext::ob_isSupported = false;
    Main& main = run.main();
    const std::shared_ptr<rt::LocalStore> open = Data::userSO;
    const Milestones m = Watch(run, {}, 400);
    EXPECT_FALSE(main.loadseq);
    EXPECT_TRUE(main.gateway);
    EXPECT_EQ(m.platform, 0) << "the platform was never started";
    EXPECT_EQ(m.logo, 125);
    EXPECT_EQ(m.done, 278) << "the logo's 153rd frame, where the platform would have started";
    EXPECT_EQ(Data::userID, "default");
    EXPECT_EQ(Data::userSO, open);
}

TEST(StartGate, AnotherPlayersProfileSwitchesTheSaveAndRestartsWithoutTheSequence) {
    if (kDesktopBuild) GTEST_SKIP() << "the desktop's gate is open from the start";
    ShellRun run(rt::makeMemoryStores(), {rt::Profile{"p1", "", "fr-FR"}});
    run.RunTo(278);
    EXPECT_TRUE(run.main().loadseq);
    run.RunTo(279);
    Main& main = run.main();
    EXPECT_FALSE(main.loadseq);
    EXPECT_EQ(Data::userID, "p1");
    EXPECT_EQ(DeviceRecord::userID(), "p1");
    EXPECT_FALSE(main.splash1 || main.splash2 || main.logoanim);
    EXPECT_TRUE(main.sky->visible());
    EXPECT_TRUE(main.backtomenubutton);
}

TEST(StartGate, APhoneReopensTheLastPlayersSave) {
    const std::shared_ptr<rt::StoreService> stores = rt::makeMemoryStores();
    {
        ShellRun first(stores, {rt::Profile{"p1", "", "en-GB"}});
        first.RunTo(280);
    }
    ShellRun second(stores, {rt::Profile{"p1", "", "en-GB"}});
    // Before the platform has said anything, the save of the last player is the one open.
    EXPECT_EQ(Data::userID, "p1");
    second.RunTo(280);
    EXPECT_FALSE(second.main().loadseq);
    EXPECT_EQ(Data::userID, "p1");
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

TEST(StartSequence, OnlyASkipInTheFrameTheLogoLeavesStopsItsSound) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> desktopTaps;  // no first splash: the logo comes ten frames earlier
        bool soundPlaysOn;
        std::string player = "default";  // the save open at start-up is the default player's
    };
    const Case cases[] = {
        // The platform starts on the logo's third frame; the logo leaves on its seventh on its own.
        {"left by the timer after a skip", {10, 20, 23}, {10, 13}, true},
        {"left by a skip", {10, 20, 23, 27}, {10, 13, 17}, false},
        // Another player's save ends the sequence as soon as the platform answers.
        {"left by a switch of player", {10, 20, 23, 27}, {10, 13, 17}, true, "p2"},
    };
    for (const Case& c : cases) {
        ShellRun run(rt::makeMemoryStores(), {rt::Profile{c.player, "", "en-GB"}});
        Main& main = run.main();
        int done = 0;
        bool playing = false;
        int mousebAfter = 99;
        run.RunTo(60, [&](int frame) {
            for (int t : kDesktopBuild ? c.desktopTaps : c.taps)
                if (t == frame + 1) run.Tap();
            if (!done && !main.loadseq) {
                done = frame;
                const auto& logo = SFX::schanArray[SChan::long2];
                playing = logo && logo->isPlaying();
                mousebAfter = main.mouseb;
            }
        });
        ASSERT_NE(done, 0) << c.name;
        EXPECT_EQ(playing, c.soundPlaysOn) << c.name;
        EXPECT_EQ(mousebAfter, 0) << c.name << ": the first screen must not see the release";
    }
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

TEST(StartGate, TheProfileOfTheOpenSaveOnlyOpensTheGate) {
    ShellRun run(rt::makeMemoryStores());
    run.RunTo(200);
    ASSERT_TRUE(run.main().loadseq);
    const std::shared_ptr<rt::LocalStore> open = Data::userSO;
    // Unflushed play state: a reload of the save would lose it.
    GlobalRecord::set("pointcount", 4321);
    run.RunTo(300);
    EXPECT_FALSE(run.main().loadseq);
    EXPECT_EQ(Data::userSO, open);
    EXPECT_EQ(GlobalRecord::integer("pointcount"), 4321);
}

}  // namespace
}  // namespace nf
