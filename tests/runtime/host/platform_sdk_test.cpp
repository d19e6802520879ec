/*
 * Checks how a player's profile is chosen, how PlatformSdk tells its listeners about changes, and
 * what a headless host reports. The profile tests write a JSON file into a TestFolder and let
 * chooseProfile read it; complaints about bad files are caught by swapping the trace sink.
 */
#include "runtime/host/platform_sdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "runtime/host/host.h"
#include "runtime/scene/trace.h"
#include "test_folder.h"

namespace rt {
namespace {

// The stream is a temporary, closed at the end of the statement, so the text is on disk before
// chooseProfile reads it. A second write replaces the first.
void write(const TestFolder& folder, const char* name, const std::string& text) {
    std::ofstream(folder / name) << text;
}

TEST(PlatformSdk, NoticesReachTheListenersOncePerChange) {
    PlatformSdk sdk(Profile{"p1", "old", "es-ES"});
    std::vector<std::string> heard;
    // The third listener reads the profile from inside the notice, so the new player must be in
    // place before listeners are called.
    sdk.setListeners({[&] { heard.push_back("shown"); }, [&] { heard.push_back("hidden"); },
                      [&] { heard.push_back("player " + sdk.currentProfile()->playerId); }});
    sdk.hideOverlay();  // not shown yet
    sdk.showOverlay();
    EXPECT_TRUE(sdk.overlayVisible());
    // Already visible, so this adds no notice: four overlay calls give just "shown" and "hidden".
    sdk.showOverlay();
    sdk.hideOverlay();
    sdk.changePlayer("p2");
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "hidden", "player p2"}));
    EXPECT_EQ(*sdk.currentProfile(), (Profile{"p2", "", "es-ES"})) << "a new player has no legacy link";
}

// Sources are not mixed for the player: "cli" wins over the file and takes neither its "old7" nor
// its "ja". Only a language the file leaves out is filled in from the device.
TEST(PlatformSdk, ProfileComesFromThePlayerOptionThenTheFileThenTheLocalPlayer) {
    const Locale device{"pt", "BR", ""};
    const TestFolder folder;
    EXPECT_EQ(chooseProfile(folder.path(), "", device), (Profile{"default", "", "pt-BR"}));
    EXPECT_EQ(chooseProfile({}, "", device), (Profile{"default", "", "pt-BR"}));
    write(folder, kProfileFileName, R"({"player": "steamer", "legacy": "old7", "language": "ja"})");
    EXPECT_EQ(chooseProfile(folder.path(), "", device), (Profile{"steamer", "old7", "ja"}));
    EXPECT_EQ(chooseProfile(folder.path(), "cli", device), (Profile{"cli", "", "pt-BR"}));
    write(folder, kProfileFileName, R"({"player": "only"})");
    EXPECT_EQ(chooseProfile(folder.path(), "", device), (Profile{"only", "", "pt-BR"}));
}

TEST(PlatformSdk, ABadProfileFileIsTracedAndTheLocalPlayerPlays) {
    // Being valid JSON is not enough. In the last text the player is good, but a language of the
    // wrong type rejects the whole file.
    const char* bad[] = {"not json", "[1, 2]", R"({"legacy": "x"})", R"({"player": ""})",
                         R"({"player": 5})", R"({"player": "a", "language": 3})"};
    for (const char* text : bad) {
        const TestFolder folder;
        write(folder, kProfileFileName, text);
        std::string traced;
        // The sink holds a reference to traced, so the old one must be back before this pass of
        // the loop ends.
        const TraceSink old = setTraceSink([&](std::string_view m) { traced += m; });
        EXPECT_EQ(chooseProfile(folder.path(), "", {"en", "", ""}).playerId, "default") << text;
        setTraceSink(old);
        EXPECT_NE(traced.find("profile file"), std::string::npos) << text;
    }
}

TEST(HeadlessHost, ReportsItsPictureSizeAtTheFallbackDensity) {
    const auto host = makeHeadlessHost(1280, 720, Profile{"x", "", "en"});
    const DisplayInfo d = host->display();
    EXPECT_EQ(d.width, 1280);
    EXPECT_EQ(d.height, 720);
    // Tells callers that the dpi below is a stand-by figure and not a measured one.
    EXPECT_FALSE(d.dpiKnown);
    EXPECT_DOUBLE_EQ(d.dpi, kFallbackDpi);
    EXPECT_TRUE(host->sdk().present());
    EXPECT_EQ(host->sdk().currentProfile()->playerId, "x");
    EXPECT_FALSE(host->osName().empty());
}

}  // namespace
}  // namespace rt
