// Every text key the game's code asks for is a row of the translation sheet: whole keys written
// as literals, and the stems that keys are built from by joining ("l_rank" + n, "l_" then parts).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <pugixml.hpp>

#include "core/loc.h"
#include "core/source_files.h"

namespace nf {
namespace {

std::set<std::string> SheetKeys() {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(Loc::DefaultSheetPath().c_str()));
    std::set<std::string> keys;
    for (pugi::xml_node row : doc.child("ooo_calc_export").child("ooo_sheet").children("ooo_row"))
        keys.insert(row.child("column_1").text().get());
    return keys;
}

bool IsStemOfSome(const std::set<std::string>& keys, const std::string& stem) {
    const auto next = keys.lower_bound(stem);
    return next != keys.end() && next->starts_with(stem);
}

TEST(LocKeys, EveryKeyTheCodeAsksForIsInTheSheet) {
    const std::set<std::string> keys = SheetKeys();
    ASSERT_GT(keys.size(), 100u);
    int seen = 0;
    std::string missing;
    for (const SourceFile& file : GameSourceFiles()) {
        const std::string& code = file.code;
        for (const NameLiteral& literal : NameLiteralsStarting(code, "l_")) {
            const std::string& key = literal.text;
            // A stem is joined to more: a "+" follows it (perhaps after a closing bracket), or it
            // ends in "_" wherever it stands (no key ends so).
            std::size_t next = SkipBlanks(code, literal.end);
            if (next < code.size() && code[next] == ')') next = SkipBlanks(code, next + 1);
            const bool joined = (next < code.size() && code[next] == '+') || key.ends_with('_');
            ++seen;
            if (keys.count(key) || (joined && IsStemOfSome(keys, key))) continue;
            missing += "\n  " + key + (joined ? " (as a stem)" : "") + " in " + file.path;
        }
    }
    EXPECT_GT(seen, 10) << "the scan found the code's keys";
    EXPECT_TRUE(missing.empty()) << "keys the sheet lacks:" << missing;
}

TEST(LocKeys, TheScanTellsKeysFromStems) {
    const std::set<std::string> keys{"l_rank1", "l_rank2", "l_play"};
    EXPECT_TRUE(IsStemOfSome(keys, "l_rank"));
    EXPECT_TRUE(IsStemOfSome(keys, "l_play"));
    EXPECT_FALSE(IsStemOfSome(keys, "l_ranks"));
    EXPECT_FALSE(IsStemOfSome(keys, "l_z"));
}

}  // namespace
}  // namespace nf
