// The keys that the game builds from a stem and a number must all have rows in the sheet.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

const std::string kSource = std::string(NF_ASSET_DIR) + "/text/translations.json";

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// Keys that the game builds from a stem and a number; a family with a gap would show a raw key.
TEST(TranslationSheet, NumberedKeyFamiliesAreComplete) {
  std::set<std::string> present;
  for (const nlohmann::json& row : nlohmann::json::parse(std::ifstream(kSource))) {
    present.insert(row.at("key").get<std::string>());
  }

  std::vector<std::string> wanted;
  const auto range = [&](const std::string& stem, int first, int last, const std::string& tail) {
    for (int i = first; i <= last; ++i) wanted.push_back(stem + std::to_string(i) + tail);
  };
  range("l_rank", 1, 17, "");
  range("l_menu_title_loc", 0, 2, "");
  range("l_menu_sub_loc", 0, 2, "");
  range("l_coursedesc", 0, 2, "");
  range("l_trip", 1, 4, "");
  for (int core = 1; core <= 6; ++core) range("l_coredesc" + std::to_string(core) + "_c", 0, 2, "");
  for (int loc = 0; loc <= 2; ++loc) range("l_fossil_c" + std::to_string(loc) + "_h", 0, 17, "");
  range("l_skin_", 0, 12, "_title");
  range("l_arrow_", 0, 8, "_title");
  range("l_mod_", 0, 4, "_title");
  range("l_mod_", 0, 4, "_desc");
  range("l_spec_", 0, 17, "_title");
  range("l_spec_", 0, 17, "_desc");
  for (const char* part : {"_title", "_desc", "_done"}) range("l_ach_", 0, 24, part);
  for (const char* tip : {"l_relicmodeintro", "l_DNAintro", "l_energyintro", "l_secondsintro",
                          "l_parmodeintro", "l_parintro", "l_pointsintro"}) {
    wanted.push_back(tip);
    wanted.push_back(std::string(tip) + "desc");
  }
  wanted.push_back("l_skin_0_desc");
  wanted.push_back("l_arrow_0_desc");

  std::vector<std::string> missing;
  for (const std::string& key : wanted) {
    if (!present.count(key)) missing.push_back(key);
  }
  EXPECT_TRUE(missing.empty()) << Joined(missing);
}

}  // namespace
