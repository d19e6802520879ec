// translation_sheet IN.json OUT.xml
//
// Writes the game's translation sheet (assets/text/translations.xml) from its editing source
// (assets/text/translations.json), an ordered list of rows {key, note, texts: [15 strings]}.
// The game pairs the n-th key cell of the sheet with the n-th cell of a language column, so
// every row is written with all 30 cells, empty ones included. The source is checked first and
// nothing is written while it has problems: a duplicated key would silently hide a text, an empty
// text shows nothing, and "xxx" is the marker the text lookup appends to translated texts.

#include <array>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace sheet {

// Language columns in the game's language order: column 3 is English, language id + 2.
constexpr std::array<const char*, 15> kLanguages = {"EN", "ES",    "ES-LATAM", "PT-BR", "FR",
                                                     "DE", "JA",    "KO",       "IT",    "TR",
                                                     "PL", "SV",    "AR",       "ZH-HANT", "TH"};
constexpr int kCells = 30;
constexpr const char* kHeaderKey = "KEY VARIABLE";
constexpr const char* kHeaderNote = "NOTES/CONTEXT";
constexpr const char* kMarker = "xxx";

struct Row {
  std::string key;
  std::string note;
  std::vector<std::string> texts;  // one per language, in kLanguages order
};

std::string CellName(int column) { return "column_" + std::to_string(column); }

// Reads the rows of the editing source; every row that is not of the expected shape is
// reported as a problem and left out.
std::vector<Row> ReadRows(const nlohmann::json& source, std::vector<std::string>& problems) {
  std::vector<Row> rows;
  if (!source.is_array()) {
    problems.push_back("the source must be a list of rows");
    return rows;
  }
  for (std::size_t i = 0; i < source.size(); ++i) {
    const nlohmann::json& item = source[i];
    const std::string where = "row " + std::to_string(i + 1);
    if (!item.is_object() || !item.contains("key") || !item.contains("note") ||
        !item.contains("texts")) {
      problems.push_back(where + ": needs key, note and texts");
      continue;
    }
    const nlohmann::json& texts = item["texts"];
    if (!item["key"].is_string() || !item["note"].is_string() || !texts.is_array()) {
      problems.push_back(where + ": key and note must be strings, texts a list");
      continue;
    }
    Row row{item["key"].get<std::string>(), item["note"].get<std::string>(), {}};
    if (texts.size() != kLanguages.size()) {
      problems.push_back(where + " (" + row.key + "): needs " + std::to_string(kLanguages.size()) +
                         " texts, has " + std::to_string(texts.size()));
      continue;
    }
    bool all_strings = true;
    for (const nlohmann::json& text : texts) {
      all_strings = all_strings && text.is_string();
      if (text.is_string()) row.texts.push_back(text.get<std::string>());
    }
    if (!all_strings) {
      problems.push_back(where + " (" + row.key + "): every text must be a string");
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

bool HasControlCharacter(const std::string& s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  }
  return false;
}

// Problems that would show up in the game as missing, hidden or garbled texts.
std::vector<std::string> Check(const std::vector<Row>& rows) {
  std::vector<std::string> problems;
  std::set<std::string> seen;
  for (const Row& row : rows) {
    if (row.key.empty() || row.key.find_first_of(" \t\r\n") != std::string::npos) {
      problems.push_back("key \"" + row.key + "\": a key is one word, without blanks");
    } else if (!seen.insert(row.key).second) {
      problems.push_back("key \"" + row.key + "\": used by more than one row");
    }
    if (HasControlCharacter(row.key) || HasControlCharacter(row.note)) {
      problems.push_back("key \"" + row.key + "\": control character in key or note");
    }
    for (std::size_t l = 0; l < row.texts.size(); ++l) {
      const std::string& text = row.texts[l];
      const std::string where = "key \"" + row.key + "\", " + kLanguages[l];
      if (text.empty()) problems.push_back(where + ": empty text");
      if (text.find(kMarker) != std::string::npos) {
        problems.push_back(where + ": contains the translation marker \"xxx\"");
      }
      if (HasControlCharacter(text)) {
        problems.push_back(where + ": control character (write a line break as \\n)");
      }
    }
  }
  return problems;
}

void AddRow(pugi::xml_node sheet_node, const std::vector<std::string>& cells) {
  pugi::xml_node row = sheet_node.append_child("ooo_row");
  for (int column = 1; column <= kCells; ++column) {
    pugi::xml_node cell = row.append_child(CellName(column).c_str());
    const std::size_t i = static_cast<std::size_t>(column - 1);
    if (i < cells.size() && !cells[i].empty()) cell.text().set(cells[i].c_str());
  }
}

// The whole sheet as UTF-8 XML text: the header row, then one row per source row.
std::string BuildSheet(const std::vector<Row>& rows) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node sheet_node = doc.append_child("ooo_calc_export").append_child("ooo_sheet");
  sheet_node.append_attribute("num") = "1";

  std::vector<std::string> header = {kHeaderKey, kHeaderNote};
  header.insert(header.end(), kLanguages.begin(), kLanguages.end());
  AddRow(sheet_node, header);
  for (const Row& row : rows) {
    std::vector<std::string> cells = {row.key, row.note};
    cells.insert(cells.end(), row.texts.begin(), row.texts.end());
    AddRow(sheet_node, cells);
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

bool ReadFile(const std::string& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  content = buffer.str();
  return !in.bad();
}

int Run(int argc, char** argv, std::ostream& log) {
  if (argc != 3) {
    log << "usage: translation_sheet IN.json OUT.xml\n";
    return 2;
  }
  const std::string in_path = argv[1];
  const std::string out_path = argv[2];
  std::string content;
  if (!ReadFile(in_path, content)) {
    log << in_path << ": cannot read\n";
    return 1;
  }
  nlohmann::json source;
  try {
    source = nlohmann::json::parse(content);
  } catch (const nlohmann::json::exception& e) {
    log << in_path << ": " << e.what() << "\n";
    return 1;
  }
  std::vector<std::string> problems;
  const std::vector<Row> rows = ReadRows(source, problems);
  const std::vector<std::string> more = Check(rows);
  problems.insert(problems.end(), more.begin(), more.end());
  for (const std::string& problem : problems) log << in_path << ": " << problem << "\n";
  if (!problems.empty()) return 1;

  const std::string xml = BuildSheet(rows);
  std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
  out << xml;
  out.close();
  if (!out) {
    log << out_path << ": cannot write\n";
    return 1;
  }
  log << "wrote " << rows.size() << " rows to " << out_path << "\n";
  return 0;
}

}  // namespace sheet

int main(int argc, char** argv) { return sheet::Run(argc, argv, std::cerr); }
