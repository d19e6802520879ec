// Translated text: the sheet's lookup per language, the marker, and the texts rebuilt with a
// change of language.
#include "core/loc.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/data.h"
#include "core/get.h"
#include "core/save_stores.h"
#include "enums/platform.h"
#include "runtime/art/art_library.h"
#include "runtime/draw/bitmap.h"
#include "runtime/scene/container.h"
#include "save_fixture.h"

namespace nf {
namespace {

// One row of a sheet: the key, then the texts of the language columns from column_3 on.
std::string Row(const std::string& key, const std::vector<std::string>& texts) {
    std::string row = "<ooo_row><column_1>" + key + "</column_1><column_2>note</column_2>";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string cell = "column_" + std::to_string(i + 3);
        row += texts[i].empty() ? "<" + cell + " />" : "<" + cell + ">" + texts[i] + "</" + cell + ">";
    }
    return row + "</ooo_row>";
}

std::string Sheet(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ooo_calc_export version=\"x\"><ooo_sheet num=\"1\">" +
           Row("KEY VARIABLE", {"EN", "ES"}) + rows + "</ooo_sheet></ooo_calc_export>";
}

class LocTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Data::trans.clear();
        Data::currentstrings = -1;
    }
    void TearDown() override {
        Data::trans.clear();
        Data::myXML.reset();
        Data::currentstrings = -1;
        SaveTest::TearDown();
    }
    static void Load(int lang) {
        DeviceRecord::set("langID", lang);
        Loc::UpdateLanguageStrings();
    }
};

TEST_F(LocTest, LookupPerLanguageWithAndWithoutRows) {
    ASSERT_TRUE(Loc::ReadSheet(Sheet(Row("l_hello", {"Hello", "Hola"}) + Row("l_blank", {"Sure", ""}) +
                                     Row("l_twice", {"first", "primero"}) + Row("l_twice", {"last", "último"}))));
    EXPECT_EQ(Loc::str("l_hello"), "l_hello") << "no lookup before the first language is loaded";
    struct Case {
        int lang;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {Lang::en, "l_hello", "Helloxxx"},     {Lang::es, "l_hello", "Holaxxx"},
        {Lang::es, "l_blank", "xxx"},          // an empty cell: only the marker
        {Lang::en, "l_twice", "lastxxx"},      // a key of two rows takes the last
        {Lang::es, "KEY VARIABLE", "ESxxx"},   // the header row is a row like the others
        {Lang::en, "l_missing", "l_missing"},  // no row: the key, unmarked
        {Lang::en, "", ""},
    };
    for (const Case& c : cases) {
        Load(c.lang);
        EXPECT_EQ(Loc::str(c.key), c.expected) << "lang " << c.lang << " key " << c.key;
        EXPECT_EQ(Get::str(c.key), c.expected) << "Get::str reads the same lookup";
    }
    EXPECT_EQ(Data::currentstrings, Lang::en);
}

// The sheet's language columns follow the language ids: English in column_3, Thai in column_17.
TEST_F(LocTest, EachLanguageReadsItsOwnColumn) {
    const std::vector<std::string> columns = {"col3", "col4", "col5", "col6", "col7", "col8", "col9", "col10",
                                              "col11", "col12", "col13", "col14", "col15", "col16", "col17"};
    ASSERT_TRUE(Loc::ReadSheet(Sheet(Row("l_column", columns))));
    const struct {
        int lang;
        const char* text;
    } cases[] = {
        {Lang::en, "col3xxx"},     {Lang::es, "col4xxx"},     {Lang::eslatam, "col5xxx"},
        {Lang::ptbr, "col6xxx"},   {Lang::fr, "col7xxx"},     {Lang::de, "col8xxx"},
        {Lang::ja, "col9xxx"},     {Lang::ko, "col10xxx"},    {Lang::it, "col11xxx"},
        {Lang::tr, "col12xxx"},    {Lang::pl, "col13xxx"},    {Lang::sv, "col14xxx"},
        {Lang::ar, "col15xxx"},    {Lang::zhhant, "col16xxx"}, {Lang::th, "col17xxx"},
    };
    for (const auto& c : cases) {
        Load(c.lang);
        EXPECT_EQ(Loc::str("l_column"), c.text) << "lang " << c.lang;
    }
}

TEST_F(LocTest, ARowLackingACellSpoilsOnlyItself) {
    const std::string shortRow = "<ooo_row><column_1>l_short</column_1><column_2>n</column_2></ooo_row>";
    ASSERT_TRUE(Loc::ReadSheet(Sheet(Row("l_a", {"A", "a"}) + shortRow + Row("l_b", {"B", "b"}))));
    Load(Lang::es);
    EXPECT_EQ(Loc::str("l_a"), "axxx");
    EXPECT_EQ(Loc::str("l_short"), "xxx");
    EXPECT_EQ(Loc::str("l_b"), "bxxx");
}

TEST_F(LocTest, UnreadableSheetLeavesKeysAsThemselves) {
    EXPECT_FALSE(Loc::ReadSheet("<ooo_calc_export><ooo_sheet>"));
    Load(Lang::en);
    EXPECT_EQ(Loc::str("l_locked"), "l_locked");
    EXPECT_FALSE(Loc::LoadSheet("/nonexistent/translations.xml"));
    EXPECT_FALSE(traces_.empty());
}

TEST_F(LocTest, TheGameSheetSpeaksEveryLanguageInItsOwnScript) {
    ASSERT_TRUE(Loc::LoadSheet(Loc::DefaultSheetPath()));
    struct Case {
        int lang;
        const char* title;  // the first location's title
    };
    const Case cases[] = {{Lang::en, "The Keepxxx"}, {Lang::ja, "砦xxx"}, {Lang::ko, "요새xxx"},
                          {Lang::ar, "الحصنxxx"}};
    for (const Case& c : cases) {
        Load(c.lang);
        EXPECT_EQ(Loc::str("l_menu_title_loc0"), c.title);
        EXPECT_EQ(Data::lockedstring, "  *" + Loc::str("l_locked") + "*");
        EXPECT_EQ(Data::currentstrings, c.lang);
    }
    // Every language column holds a text of its own for the locked word.
    std::set<std::string> words;
    for (int lang = Lang::en; lang < Lang::total; ++lang) {
        Load(lang);
        words.insert(Loc::str("l_locked"));
    }
    EXPECT_GE(words.size(), 13u) << "only the Spanish and Portuguese columns share their word";
}

// The under-par achievements name their location in a sentence: where the language joins the
// article to the word before it ("del Torreón", "des Bergfrieds", "della Rocca"), the title's own
// capitalised article must not stand there.
TEST_F(LocTest, UnderParTextsBendTheLocationsArticleIntoTheSentence) {
    ASSERT_TRUE(Loc::LoadSheet(Loc::DefaultSheetPath()));
    for (const int lang : {Lang::es, Lang::eslatam, Lang::ptbr, Lang::fr, Lang::de, Lang::it}) {
        Load(lang);
        for (int location = 0; location < 3; ++location) {
            std::string title = Loc::str("l_menu_title_loc" + std::to_string(location));
            title.resize(title.size() - 3);  // the marker
            for (const char* part : {"_desc", "_done"}) {
                const std::string key = "l_ach_" + std::to_string(9 + location) + part;
                const std::string text = Loc::str(key);
                EXPECT_EQ(text.find(title), std::string::npos) << "lang " << lang << " " << key << ": " << text;
            }
        }
    }
}

TEST_F(LocTest, ParResultBadgesAreRebuiltPerLanguageAndDetachedBeforeReuse) {
    // Other suites of this program may have loaded the art already.
    if (!rt::ArtLibrary::shared().has("ParResult")) {
        ASSERT_TRUE(rt::ArtLibrary::shared().loadFile(NF_ASSET_DIR "/art/common_badges.json"));
    }
    ASSERT_TRUE(Loc::LoadSheet(Loc::DefaultSheetPath()));
    Load(Lang::en);
    const auto englishBirdie = Data::parresultbitmaps[3];
    for (const auto& badge : Data::parresultbitmaps) {
        const auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(badge);
        ASSERT_TRUE(bitmap && bitmap->bitmapData());
        EXPECT_GT(bitmap->bitmapData()->width(), 20);
        EXPECT_DOUBLE_EQ(bitmap->scaleX(), 0.5) << "drawn at twice the size, shown at half";
    }
    auto holder = std::make_shared<rt::Container>();
    holder->addChild(englishBirdie);
    Load(Lang::de);
    EXPECT_EQ(englishBirdie->parent(), nullptr) << "a placed badge is taken off before the rebuild";
    EXPECT_NE(Data::parresultbitmaps[3], englishBirdie);
}

}  // namespace
}  // namespace nf
