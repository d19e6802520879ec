// keep_par played headless from its first hole by the bot's input, as a real process on stores
// of its own: the player's store then holds every hole played scored with the bot's strokes, and
// a run played to the course's end marks the course played and unlocks the courses it opens.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "headless_process.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// keep_par's pars, hole by hole, from the keep's hole table.
constexpr int kPars[18] = {5, 6, 6, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 6, 6, 6};
// Course ids: the keep's par course, and what finishing it unlocks.
constexpr int kKeepPar = 0, kStairwayPar = 2, kGeometry = 6;

// The strokes per hole the file's header reports: "# holes: 4 6 ..." for a course run,
// "# strokes: 4" for one hole.
std::vector<int> reportedStrokes(const fs::path& file) {
    std::vector<int> strokes;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line) && line.rfind("#", 0) == 0;) {
        std::istringstream words(line.substr(1));
        std::string key;
        words >> key;
        if (key == "holes:" || (key == "strokes:" && strokes.empty()))
            for (int n; words >> n;) strokes.push_back(n);
        if (key == "holes:") break;
    }
    return strokes;
}

struct Case {
    const char* file;
    int endHole;    // the record's current hole when the run is over
    int completes;  // times the course was completed
};
const Case kCases[] = {
    {"keep_par_1.txt", 1, 0},
};

TEST(CourseEnd, TheRecordHoldsWhatTheBotPlayedFromTheFirstHole) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        TestFolder folder;
        const fs::path input = fs::path(NF_TEST_DATA) / "replays" / c.file;
        std::vector<std::string> args = inputFileArgs(input);
        ASSERT_FALSE(args.empty());
        args.insert(args.end(), {"--input", input.string()});
        const HeadlessExit run = runHeadlessProcess(folder.path(), args, "ball.log");
        ASSERT_EQ(run.status, 0);

        const std::optional<json> store = readPlayerStore(folder.path());
        ASSERT_TRUE(store);
        const json& course = store->at("course0");
        EXPECT_EQ(course.at("current_hole"), c.endHole);
        EXPECT_EQ(course.at("completes"), c.completes);
        const std::vector<int> strokes = reportedStrokes(input);
        ASSERT_EQ(strokes.size(), static_cast<size_t>(c.endHole));
        const json& holes = course.at("banks").at(0).at("holes");
        for (int h = 0; h < 18; ++h) {
            SCOPED_TRACE("hole " + std::to_string(h + 1));
            const json& hole = holes.at(h);
            if (h < c.endHole) {
                EXPECT_EQ(hole.at("totstrokes"), strokes[h]);
                EXPECT_EQ(hole.at("parresult"), strokes[h] - kPars[h]);
                EXPECT_GT(hole.at("points").get<int>(), 0);
            } else {
                EXPECT_EQ(hole.at("totstrokes"), 0);
            }
        }
        // Finished, the course hands the player back to the menu and opens its successors.
        const json& global = store->at("global");
        const bool finished = c.completes > 0;
        EXPECT_EQ(global.at("atmenu"), finished);
        EXPECT_EQ(global.at("currentcourse"), finished ? -1 : kKeepPar);
        for (const int next : {kStairwayPar, kGeometry})
            EXPECT_EQ(global.at("course_unlock").at(next), finished ? 0 : -1) << "course " << next;
    }
}

}  // namespace
