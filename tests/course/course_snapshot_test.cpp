// A whole course frame drawn headless matches its stored picture: the keep's first hole with the
// ball resting on its green under the flag and the locator. Set NF_WRITE_REFERENCES=1 to store
// the frame drawn now as the new picture (after a change of look made on purpose).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/app/headless_run.h"
#include "runtime/draw/bitmap.h"
#include "runtime/draw/image_compare.h"  // tests/runtime/draw
#include "shell/game_entry.h"
#include "shell/shell_fixture.h"
#include "test_folder.h"

namespace nf {
namespace {

TEST(CourseSnapshot, TheKeepsFirstHoleAtRestMatchesItsStoredPicture) {
    const TestFolder folder;
    const std::string shot = (folder.path() / "shot.png").string();
    const std::vector<std::string> args{"--frames", "420", "--course", "keep_par", "--hole", "1", "--size",
                                        "1218x563", "--snapshot", "420:" + shot, "--data-dir",
                                        (folder.path() / "data").string()};
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream errors;
    ASSERT_EQ(rt::runHeadless(views, makeGame, errors), 0) << errors.str();
    ResetSharedState();

    const std::string reference = std::string(NF_TEST_DATA) + "/course/keep_hole1_rest.png";
    if (rt::drawtest::writingReferences()) {
        std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    const auto drawn = rt::BitmapData::loadPng(shot);
    const auto stored = rt::BitmapData::loadPng(reference);
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(stored) << "no stored picture: run with NF_WRITE_REFERENCES=1 to make one";
    const rt::drawtest::ImageDiff d = rt::drawtest::compareImages(*drawn, *stored, 12);
    ASSERT_TRUE(d.sizesMatch);
    // Antialiasing may differ between cairo builds; a moved ball, flag or floor changes far more.
    EXPECT_LE(d.differing, 1218 * 563 / 200) << "worst channel difference " << d.worst;
}

}  // namespace
}  // namespace nf
