#pragma once
// Translated text. The translation sheet (an XML export of a spreadsheet: one row per key, one
// column per language) is read once at start-up; the lookup of the current language is rebuilt
// whenever the language changes. Every text found is handed out with the marker "xxx" appended,
// so that a text box can tell translated text (which takes the language's font) from numbers,
// names and keys, even inside texts joined from several parts.

#include <string>
#include <string_view>

namespace nf {

class Loc {
public:
    static constexpr std::string_view marker = "xxx";

    // The current language's text for the key, marked; the key itself, unmarked, when it is empty
    // or has no entry in the lookup (as every key does before the first language is loaded).
    static std::string str(std::string_view key);

    // Parses the sheet into Data::myXML and installs the lookup for Get::str. A sheet that cannot
    // be read is traced; keys then read as themselves. False on failure.
    static bool ReadSheet(std::string_view xml);
    static bool LoadSheet(const std::string& path);
    static std::string DefaultSheetPath();

    // Rebuilds the lookup for the device store's language, the par-result badges and the locked
    // suffix, and records the language loaded (Data::currentstrings).
    static void UpdateLanguageStrings();
    // Detaches every par-result badge from the clip showing it; the badges stay.
    static void RemoveParresultbitmaps();

    // The sheet column of a language (id + 2), as its element name.
    static std::string ColumnName(int lang);
};

}  // namespace nf
