// The translation sheet tool and the committed sheet: the XML must be exactly what the tool makes
// of the JSON source, and every row must carry all 30 cells.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

// The tool is one source file with its own main; it is compiled into this test under another
// name so that the test exercises the very code that writes the committed sheet.
#define main translation_sheet_main
#include "../../tools/translation_sheet.cpp"
#include "test_folder.h"
#undef main

namespace {

const std::string kSource = std::string(NF_ASSET_DIR) + "/text/translations.json";
const std::string kSheet = std::string(NF_ASSET_DIR) + "/text/translations.xml";

// A helper that returns a value cannot use ASSERT_TRUE, so a failed read is recorded and the
// caller goes on with whatever content holds.
std::string Slurp(const std::string& path) {
  std::string content;
  EXPECT_TRUE(sheet::ReadFile(path, content)) << path;
  return content;
}

// Malformed JSON throws out of parse and fails the test. ReadRows adds what it finds wrong to
// problems, and the message calls front() only when the expectation fails, so an empty list is
// never dereferenced.
std::vector<sheet::Row> CommittedRows() {
  std::vector<std::string> problems;
  std::vector<sheet::Row> rows = sheet::ReadRows(nlohmann::json::parse(Slurp(kSource)), problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  return rows;
}

// Ends each entry with a line break, so an empty list gives an empty string; the last check on a
// good row relies on that.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(TranslationSheet, CommittedSheetIsWhatTheToolMakesOfTheSource) {
  const std::vector<sheet::Row> rows = CommittedRows();
  // An exact string comparison, so a difference in spacing alone fails too. Comparing inside
  // EXPECT_TRUE keeps both whole sheets out of the failure output.
  EXPECT_TRUE(sheet::BuildSheet(rows) == Slurp(kSheet))
      << "the sheet is out of date: run translation_sheet assets/text/translations.json "
         "assets/text/translations.xml and commit both";
}

TEST(TranslationSheet, CommittedSourceHasNoProblems) {
  const std::vector<std::string> problems = sheet::Check(CommittedRows());
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Reads the committed XML the way the game does: the n-th key cell belongs to the n-th cell of
// every language column, so a missing or misplaced cell anywhere shows up here.
TEST(TranslationSheet, EveryRowHoldsThirtyCellsPairedWithItsKey) {
  const std::vector<sheet::Row> rows = CommittedRows();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(kSheet.c_str(), pugi::parse_default, pugi::encoding_utf8));
  const pugi::xml_node root = doc.child("ooo_calc_export");
  ASSERT_TRUE(root);
  // A missing child gives pugixml's null node, whose attribute reads as an empty string, so a lost
  // sheet fails the next check instead of crashing.
  const pugi::xml_node sheet_node = root.child("ooo_sheet");
  EXPECT_STREQ(sheet_node.attribute("num").value(), "1");
  EXPECT_FALSE(sheet_node.next_sibling("ooo_sheet"));

  std::vector<pugi::xml_node> xml_rows;
  for (pugi::xml_node row : sheet_node.children("ooo_row")) xml_rows.push_back(row);
  // The extra row is the header. This has to be fatal, because the loop below indexes rows[r - 1]
  // for each XML row after the first.
  ASSERT_EQ(xml_rows.size(), rows.size() + 1);

  // Key, note and 15 languages: 17 names, in the same order as a row's texts. AR is at index 14
  // here and so at index 12 in texts.
  const std::vector<std::string> header = {"KEY VARIABLE", "NOTES/CONTEXT", "EN", "ES",
                                           "ES-LATAM",     "PT-BR",         "FR", "DE",
                                           "JA",           "KO",            "IT", "TR",
                                           "PL",           "SV",            "AR", "ZH-HANT",
                                           "TH"};
  for (std::size_t r = 0; r < xml_rows.size(); ++r) {
    std::vector<std::string> expected = header;
    if (r > 0) {
      const sheet::Row& row = rows[r - 1];
      expected = {row.key, row.note};
      expected.insert(expected.end(), row.texts.begin(), row.texts.end());
    }
    int column = 0;
    for (pugi::xml_node cell : xml_rows[r].children()) {
      ++column;
      // Cell names must count up from column_1 without a gap. If column_5 were missing, the fifth
      // cell would be column_6 and the test would stop there, before comparing text with the wrong
      // language.
      ASSERT_EQ(cell.name(), "column_" + std::to_string(column)) << "row " << r + 1;
      const std::size_t i = static_cast<std::size_t>(column - 1);
      // Columns 18 to 30 lie past the 17 expected values and must be present but empty.
      EXPECT_EQ(cell.text().get(), i < expected.size() ? expected[i] : std::string())
          << "row " << r + 1 << ", " << cell.name();
    }
    EXPECT_EQ(column, 30) << "row " << r + 1;
  }
}

TEST(TranslationSheet, MarkupCharactersAndScriptsSurviveTheRoundTrip) {
  // One text per language in column order, from EN to TH. The second backslash in the ES-LATAM
  // text makes it a literal backslash and n, not a line break.
  const std::vector<std::string> texts = {
      "Tom & Jerry <3",  "a \"b\" 'c'", "línea\\nsegunda", "ação", "œuvre > all", "Größe",
      "ナイン・フロア",   "나인 플로어",  "più",             "İç",   "żółw",        "Två",
      "العربية",          "繁體中文",     "ไทย"};
  const std::vector<sheet::Row> rows = {{"l_sample", "a <note> & more", texts}};
  const std::string xml = sheet::BuildSheet(rows);
  // Looks at the raw XML for the escaped form; the checks after parsing see only the decoded text
  // and could not tell how it was written.
  EXPECT_NE(xml.find("Tom &amp; Jerry &lt;3"), std::string::npos);
  EXPECT_NE(xml.find("encoding=\"UTF-8\""), std::string::npos);

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  // The first ooo_row is the header, so the sample row is its next sibling.
  const pugi::xml_node row = doc.child("ooo_calc_export").child("ooo_sheet").child("ooo_row")
                                 .next_sibling("ooo_row");
  EXPECT_STREQ(row.child("column_2").text().get(), "a <note> & more");
  for (std::size_t l = 0; l < texts.size(); ++l) {
    // Key and note take columns 1 and 2, so text 0 is in column_3 and text 14 in column_17.
    EXPECT_EQ(row.child(("column_" + std::to_string(l + 3)).c_str()).text().get(), texts[l]);
  }
}

// A row with the required fields and exactly 15 texts. The key goes in unchecked, so that cases
// can pass an empty, blank-ended or repeated one.
nlohmann::json GoodRow(const std::string& key) {
  return {{"key", key}, {"note", "n"}, {"texts", std::vector<std::string>(15, "t")}};
}

nlohmann::json RowWithText(const std::string& text) {
  nlohmann::json row = GoodRow("l_a");
  // Index 12 is the Arabic column, which is why the empty text case expects a message that starts
  // with AR.
  row["texts"][12] = text;
  return row;
}

TEST(TranslationSheet, ProblemsInTheSourceAreReported) {
  nlohmann::json short_row = GoodRow("l_a");
  short_row["texts"].erase(0);
  nlohmann::json number_text = GoodRow("l_a");
  number_text["texts"][3] = 7;
  nlohmann::json no_note = GoodRow("l_a");
  no_note.erase("note");

  const struct {
    const char* name;
    nlohmann::json source;
    const char* expected;
  } cases[] = {
      {"root is not a list", nlohmann::json::object(), "list of rows"},
      {"row is not an object", nlohmann::json::array({"l_a"}), "needs key, note and texts"},
      {"row without note", nlohmann::json::array({no_note}), "needs key, note and texts"},
      {"fourteen texts", nlohmann::json::array({short_row}), "needs 15 texts, has 14"},
      {"a text that is a number", nlohmann::json::array({number_text}), "must be a string"},
      {"duplicated key", nlohmann::json::array({GoodRow("l_a"), GoodRow("l_b"), GoodRow("l_a")}),
       "\"l_a\": used by more than one row"},
      {"key with a blank", nlohmann::json::array({GoodRow("l_a ")}), "without blanks"},
      {"empty key", nlohmann::json::array({GoodRow("")}), "without blanks"},
      {"empty text", nlohmann::json::array({RowWithText("")}), "AR: empty text"},
      {"marker in a text", nlohmann::json::array({RowWithText("taxxxi")}), "translation marker"},
      {"real line break", nlohmann::json::array({RowWithText("a\nb")}), "control character"},
  };
  // Both stages run for every case and their problems are pooled, so a case passes whichever stage
  // reports it, and extra problems do no harm. Check must therefore cope with whatever rows
  // ReadRows returns from a bad source.
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    const std::vector<sheet::Row> rows = sheet::ReadRows(c.source, problems);
    const std::vector<std::string> more = sheet::Check(rows);
    problems.insert(problems.end(), more.begin(), more.end());
    EXPECT_NE(Joined(problems).find(c.expected), std::string::npos)
        << c.name << ": got\n" << Joined(problems);
  }

  // Both rows have the key l_a, yet ReadRows must accept them: finding duplicates is left to
  // Check, which is why Check gets only the first row here. An escaped line break, unlike a real
  // one, is no problem to ReadRows.
  std::vector<std::string> problems;
  const std::vector<sheet::Row> rows = sheet::ReadRows(
      nlohmann::json::array({GoodRow("l_a"), RowWithText("a\\nb")}), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(Joined(sheet::Check({rows[0]})), "") << "one good row";
}

// Runs the tool's command line inside the test process and captures its log. GoogleTest builds a
// new fixture for each test, so files and log are not shared between tests, though cases looped
// within one test do share them.
class TranslationSheetProgram : public testing::Test {
 protected:
  int Run(std::vector<std::string> args) {
    // The program name must go in before the pointers are collected, since an insertion can move
    // the strings and leave argv dangling. args is a copy, so the caller's list stays as it was.
    args.insert(args.begin(), "translation_sheet");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    // Drops the previous run's output, so that each case is judged on its own messages.
    log_.str("");
    return sheet::Run(static_cast<int>(argv.size()), argv.data(), log_);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  void Write(const char* name, const std::string& content) const {
    // The temporary stream closes at the end of the statement, so the file is complete before Run
    // reads it. Binary mode keeps line breaks as given.
    std::ofstream(Path(name), std::ios::binary) << content;
  }

  TestFolder folder_;
  // Initialised from folder_, so it must stay declared after it: members are initialised in
  // declaration order.
  const std::filesystem::path dir_ = folder_.path();
  std::ostringstream log_;
};

TEST_F(TranslationSheetProgram, WritesTheSheetOfAGoodSource) {
  const nlohmann::json source = nlohmann::json::array({GoodRow("l_a"), GoodRow("l_b")});
  Write("in.json", source.dump());
  ASSERT_EQ(Run({Path("in.json"), Path("out.xml")}), 0) << log_.str();
  std::vector<std::string> problems;
  // The expected sheet is built from the JSON in memory, so the file written must match what the
  // library functions give without the trip through disk.
  EXPECT_EQ(Slurp(Path("out.xml")), sheet::BuildSheet(sheet::ReadRows(source, problems)));
}

TEST_F(TranslationSheetProgram, RefusesBadInputAndWritesNothing) {
  Write("broken.json", "[{\"key\": ");
  // Well-formed rows that fail only on the repeated key, so this case gets past parsing and shows
  // that a late problem also stops the output.
  Write("duplicate.json", nlohmann::json::array({GoodRow("l_a"), GoodRow("l_a")}).dump());
  const struct {
    std::vector<std::string> args;
    int code;
    const char* expected;
  } cases[] = {
      {{Path("in.json")}, 2, "usage"},
      {{Path("missing.json"), Path("out.xml")}, 1, "cannot read"},
      {{Path("broken.json"), Path("out.xml")}, 1, "parse"},
      {{Path("duplicate.json"), Path("out.xml")}, 1, "more than one row"},
  };
  // A wrong argument count gives 2, unusable input 1. The cases share one folder, so out.xml is
  // looked for after each run to show which case wrote it.
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.code) << c.expected;
    EXPECT_NE(log_.str().find(c.expected), std::string::npos) << log_.str();
    EXPECT_FALSE(std::filesystem::exists(Path("out.xml"))) << c.expected;
  }
}

}  // namespace
