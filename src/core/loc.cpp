#include "core/loc.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "core/data.h"
#include "core/get.h"
#include "core/par_result_badges.h"
#include "core/save_stores.h"
#include "runtime/scene/container.h"
#include "runtime/scene/trace.h"

namespace nf {

std::string Loc::str(std::string_view key) {
    if (key.empty()) return {};
    const auto found = Data::trans.find(key);
    if (found == Data::trans.end()) return std::string(key);
    std::string text = found->second;
    text.append(marker);
    return text;
}

bool Loc::ReadSheet(std::string_view xml) {
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = doc->load_buffer(xml.data(), xml.size(), pugi::parse_default,
                                                           pugi::encoding_utf8);
    Get::translate = &Loc::str;
    if (!parsed) {
        rt::trace(std::string("translation sheet: ") + parsed.description() + " at byte " +
                  std::to_string(parsed.offset));
        Data::myXML.reset();
        return false;
    }
    Data::myXML = std::move(doc);
    return true;
}

bool Loc::LoadSheet(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        rt::trace("translation sheet: cannot read " + path);
        Get::translate = &Loc::str;
        Data::myXML.reset();
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    return ReadSheet(whole.str());
}

std::string Loc::DefaultSheetPath() { return std::string(NF_ASSET_DIR) + "/text/translations.xml"; }

std::string Loc::ColumnName(int lang) { return "column_" + std::to_string(lang + 2); }

// Key and text are taken from the same row, so a row that lacks a cell spoils only itself rather
// than shifting every later text onto the wrong key. The lookup is not emptied: every key of the
// sheet is overwritten, and a key that occurs twice keeps its last row.
void Loc::UpdateLanguageStrings() {
    const int lang = DeviceRecord::langID();
    if (Data::myXML) {
        const std::string column = ColumnName(lang);
        const pugi::xml_node sheet = Data::myXML->child("ooo_calc_export").child("ooo_sheet");
        for (pugi::xml_node row = sheet.child("ooo_row"); row; row = row.next_sibling("ooo_row")) {
            const pugi::xml_node key = row.child("column_1");
            if (!key) continue;
            Data::trans[key.text().get()] = row.child(column.c_str()).text().get();
        }
    }
    RemoveParresultbitmaps();
    ParResultBadges::Make();
    Data::lockedstring = "  *" + str("l_locked") + "*";
    Data::currentstrings = lang;
}

void Loc::RemoveParresultbitmaps() {
    for (const Data::Clip& badge : Data::parresultbitmaps) {
        if (badge && badge->parent()) badge->parent()->removeChild(*badge);
    }
}

}  // namespace nf
