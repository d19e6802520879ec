/*
 * Checks the helpers of Get that need no clips: ranks, par words, number formatting, languages,
 * unlocks, version order and shuffling. Most tests run a table of inputs with expected results and
 * print the input when a row fails. Three pieces of shared state feed the helpers: the translate
 * hook, the save record in Data::userSO and the generator behind Data::rng(). Tests that set the
 * hook or the record clear it again at the end, because an absent hook or record has behaviour of
 * its own that is checked too. The shuffle tests reseed the generator before they draw, so their
 * results do not depend on what ran earlier.
 */
#include "core/get.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "enums/enums.h"
#include "runtime/store/local_store.h"
#include "runtime/store/store_value.h"

namespace nf {
namespace {

// Each pair of neighbouring totals straddles a threshold, with the lower one still in the old
// rank. Rank n begins at (1.2 ^ (n - 1) - 1) × 250000, so rank 3 begins at 0.44 × 250000 = 110000.
TEST(GetRank, PointsRankAtTheThresholds) {
    struct Case {
        std::int32_t points;
        int rank;
    };
    // No total falls below the first rank, however negative.
    const Case cases[] = {
        {0, 1},      {49999, 1},  {50000, 2},  {109999, 2},  {110000, 3},      {181999, 3},
        {182000, 4}, {268399, 4}, {268400, 5}, {372079, 5},  {372080, 6},      {INT32_MAX, 50},
        {-1, 1},     {-250000, 1}, {INT32_MIN, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Get::PointsRank(c.points), c.rank) << c.points;
}

// 1.2 has no exact binary form, so a product that should be whole can land just under it: rank 2
// works out slightly below 50000 and is cut to 49999, which PointsRank still places in rank 1.
// Rounding instead of cutting would change these totals.
TEST(GetRank, RankPointsCutTheFraction) {
    struct Case {
        int rank;
        std::int32_t points;  // (1.2 ^ (rank - 1) - 1) × 250000, the fraction cut
        int rankAtPoints;  // the cut total lies below its rank, except at ranks 1 and 5
    };
    const Case cases[] = {
        {1, 0, 1},          {2, 49999, 1},      {3, 109999, 2},      {4, 181999, 3},
        {5, 268400, 5},     {6, 372079, 5},     {7, 496495, 6},      {8, 645795, 7},
        {10, 1039945, 9},   {17, 4372106, 16},  {18, 5296527, 17},   {40, 305952409, 39},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get::RankPoints(c.rank), c.points) << c.rank;
        EXPECT_EQ(Get::PointsRank(c.points), c.rankAtPoints) << c.rank;
        // One point more always reaches the rank.
        EXPECT_EQ(Get::PointsRank(c.points + 1), c.rank) << c.rank;
    }
    // Converting a double beyond the range of a 32-bit integer is undefined in C++, so the limit
    // has to be applied before the conversion.
    EXPECT_EQ(Get::RankPoints(200), INT32_MAX);  // far past any 32-bit total: saturates
}

class GetText : public ::testing::Test {
protected:
    void SetUp() override {
        Get::translate = [](std::string_view key) {
            return std::string("<").append(key).append(">xxx");
        };
    }
    void TearDown() override { Get::translate = nullptr; }
};

// Ranks 1 and 17 have numbered titles; 18 and 0 both fall to the highest-rank title.
TEST_F(GetText, RankTitles) {
    EXPECT_EQ(Get::RankString(1), "<l_rank1>xxx");
    EXPECT_EQ(Get::RankString(17), "<l_rank17>xxx");
    EXPECT_EQ(Get::RankString(18), "<l_highestrank>xxx");
    EXPECT_EQ(Get::RankString(0), "<l_highestrank>xxx");
}

// A count is appended from two over par upwards, so 1 gives the bare word and 2 gives the word
// with *2. At the other end, -4 and -7 share one word and one colour.
TEST_F(GetText, ParWordsAndColours) {
    struct Case {
        int result;
        std::string word;
        int colour;
    };
    const Case cases[] = {
        {7, "<l_resultbogey>xxx*7", 0x97CDFD},     {3, "<l_resultbogey>xxx*3", 0x97CDFD},
        {2, "<l_resultbogey>xxx*2", 0x97CDFD},     {1, "<l_resultbogey>xxx", 0x97CDFD},
        {0, "<l_resultpar>xxx", 0x46EEA5},         {-1, "<l_resultbirdie>xxx", 0xF9CE0C},
        {-2, "<l_resulteagle>xxx", 0xFFFD3F},      {-3, "<l_resultalbatross>xxx", 0xCBFE0D},
        {-4, "<l_resultimpossible>xxx", 0xD22656}, {-7, "<l_resultimpossible>xxx", 0xD22656},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get::ParString(c.result), c.word) << c.result;
        EXPECT_EQ(Get::ParCol(c.result), c.colour) << c.result;
    }
}

TEST(GetTextFallback, AKeyReadsAsItselfWithoutATextService) {
    Get::translate = nullptr;
    EXPECT_EQ(Get::ParString(0), "l_resultpar");
}

// The language picks the separator: comma, full stop, space or none. The unknown language -1 and
// auto_ take the comma. The fraction is dropped without rounding, so 1234.99 becomes 1,234, and
// the sign stays outside the grouping.
TEST(GetNumbers, CommasPerLanguage) {
    struct Case {
        int lang;
        double number;
        std::string text;
    };
    const Case cases[] = {
        {Lang::en, 1234567, "1,234,567"},
        {Lang::ja, 1234567, "1,234,567"},
        {Lang::zhhant, 1234567, "1,234,567"},
        {Lang::th, 1234567, "1,234,567"},
        {Lang::de, 1234567, "1.234.567"},
        {Lang::tr, 1234567, "1.234.567"},
        {Lang::it, 1234567, "1.234.567"},
        {Lang::ptbr, 1234567, "1.234.567"},
        {Lang::es, 1234567, "1.234.567"},
        {Lang::eslatam, 1234567, "1.234.567"},
        {Lang::fr, 1234567, "1 234 567"},
        {Lang::sv, 1234567, "1 234 567"},
        {Lang::ko, 1234567, "1234567"},
        {Lang::ar, 1234567, "1234567"},
        {Lang::pl, 1234567, "1234567"},
        {-1, 1234567, "1,234,567"},
        {Lang::auto_, 1000, "1,000"},
        {Lang::en, 100000, "100,000"},
        {Lang::en, 0, "0"},
        {Lang::en, -1234, "-1,234"},
        {Lang::en, 1234.99, "1,234"},
        {Lang::ko, 1234.99, "1234"},
        {Lang::de, 9876543.5, "9.876.543"},
        {Lang::en, 2147483647, "2,147,483,647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get::Commas(c.lang, c.number), c.text) << c.lang << " " << c.number;
    for (int lang = 0; lang < Lang::total; ++lang) EXPECT_EQ(Get::Commas(lang, 999), "999") << lang;
    // With the last argument false the fraction is kept, and the grouping applies to the whole
    // part alone.
    EXPECT_EQ(Get::Commas(Lang::en, 1234.5, false), "1,234.5");
}

TEST(GetNumbers, SmallHelpers) {
    EXPECT_EQ(Get::Digit2(0), "00");
    EXPECT_EQ(Get::Digit2(9), "09");
    EXPECT_EQ(Get::Digit2(10), "10");
    EXPECT_EQ(Get::Digit3(7), "007");
    EXPECT_EQ(Get::Digit3(42), "042");
    EXPECT_EQ(Get::Digit3(100), "100");
    // One turn of 360 is added or taken away at most: 400 - 360 = 40 is in range, while 600 - 360
    // = 240 is left outside it. Both 180 and -180 count as in range and are not folded together.
    EXPECT_EQ(Get::wrapvalue180(400), 40);
    EXPECT_EQ(Get::wrapvalue180(600), 240);  // one correction only
    EXPECT_EQ(Get::wrapvalue180(-200), 160);
    EXPECT_EQ(Get::wrapvalue180(180), 180);
    EXPECT_EQ(Get::wrapvalue180(-180), -180);
    EXPECT_DOUBLE_EQ(Get::EaseInOut(0), 0);
    EXPECT_DOUBLE_EQ(Get::EaseInOut(0.5), 0.5);
    EXPECT_DOUBLE_EQ(Get::EaseInOut(1), 1);
    EXPECT_DOUBLE_EQ(Get::angleBetweenPoints(0, 10, 0, 0), 0);
    EXPECT_DOUBLE_EQ(Get::angleBetweenPoints(10, 0, 0, 0), -90);
    EXPECT_DOUBLE_EQ(Get::Logx(1000), 3);
    EXPECT_DOUBLE_EQ(Get::Logx(8, 2), 3);
    // The step is limited so that it never passes the target: 9 + 4 would be 13 and stops at 10,
    // and 3 - 4 would be -1 and stops at 1.
    EXPECT_EQ(Get::towardsValue(3, 10, 4), 7);
    EXPECT_EQ(Get::towardsValue(9, 10, 4), 10);
    EXPECT_EQ(Get::towardsValue(3, 1, 4), 1);
    EXPECT_EQ(Get::RGBtoCol(0x12, 0x34, 0x56), 0x123456);
    EXPECT_NEAR(Get::SkewX(1, 1), 0.1138, 1e-9);
    EXPECT_NEAR(Get::SkewY(1, 1), 0.86532, 1e-9);
    EXPECT_NEAR(Get::SkewX(100, -50), 135.31, 1e-9);
    EXPECT_NEAR(Get::SkewY(100, -50), 10.032, 1e-9);
    // With 7 stored twice, the index of the first match is expected.
    const std::vector<int> ints{4, 7, 7};
    EXPECT_EQ(Get::intIndexFromArray(ints, 7), 1);
    EXPECT_EQ(Get::intIndexFromArray(ints, 5), -1);
    const std::vector<std::string> texts{"a", "b"};
    EXPECT_EQ(Get::stringIndexFromArray(texts, "b"), 1);
    EXPECT_EQ(Get::stringIndexFromArray(texts, "c"), -1);
    EXPECT_FALSE(Get::SingleModeCheck(ModType::shuffle));
    for (int m = ModType::crazyball; m < ModType::total; ++m) EXPECT_TRUE(Get::SingleModeCheck(m));
}

// The country matters for Spanish: ES gives es, and another or empty country gives eslatam.
// Matching is case-sensitive, so EN is unknown, and unknown languages give -1.
TEST(GetLanguage, DeviceLocale) {
    struct Case {
        std::string_view language, country;
        int lang;
    };
    const Case cases[] = {
        {"en", "US", Lang::en},
        {"en", "", Lang::en},
        {"es", "ES", Lang::es},
        {"es", "MX", Lang::eslatam},
        {"es", "", Lang::eslatam},
        {"pt", "PT", Lang::ptbr},
        {"fr", "CA", Lang::fr},
        {"de", "AT", Lang::de},
        {"ja", "", Lang::ja},
        {"ko", "", Lang::ko},
        {"it", "", Lang::it},
        {"tr", "", Lang::tr},
        {"pl", "", Lang::pl},
        {"sv", "", Lang::sv},
        {"ar", "", Lang::ar},
        {"zh", "CN", Lang::zhhant},
        {"zh", "TW", Lang::zhhant},
        {"th", "", Lang::th},
        {"nl", "NL", -1},
        {"", "", -1},
        {"EN", "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get::LangIDfromLocale(c.language, c.country), c.lang)
            << c.language << "-" << c.country;
    }
}

// Here language and region come in one tag. Spanish without the ES region is again eslatam, and
// both Chinese scripts lead to zhhant. The empty and one-letter tags are shorter than a language
// code and must give -1.
TEST(GetLanguage, PlatformTags) {
    struct Case {
        std::string_view tag;
        int lang;
    };
    const Case cases[] = {
        {"es-ES", Lang::es},
        {"es-419", Lang::eslatam},
        {"es-MX", Lang::eslatam},
        {"es", Lang::eslatam},
        {"en-GB", Lang::en},
        {"pt-BR", Lang::ptbr},
        {"zh-Hans", Lang::zhhant},
        {"zh-Hant-TW", Lang::zhhant},
        {"ja-JP", Lang::ja},
        {"nl-NL", -1},
        {"", -1},
        {"e", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Get::LangIDfromNewOBXSystem(c.tag), c.lang) << c.tag;
}

TEST(GetLanguage, ReadsTheGlobalRecord) {
    Data::userSO = rt::makeMemoryStores()->open("TG2_test");
    rt::StoreValue& global = Data::userSO->data()["global"];
    global["language"] = "es";
    global["country"] = "AR";
    // Deliberately at odds with the stored locale, to show which fields are read: the locale
    // lookup answers from language and country, while Commas groups by langID and so uses French
    // spaces.
    global["langID"] = Lang::fr;
    EXPECT_EQ(Get::LangIDfromLocale(), Lang::eslatam);
    EXPECT_EQ(Get::Commas(1234567), "1 234 567");
    global["language"] = "es-ES";
    EXPECT_EQ(Get::LangIDfromNewOBXSystem(), Lang::es);
    Data::userSO.reset();
    // Without a record the language is unknown and numbers take the default grouping.
    EXPECT_EQ(Get::LangIDfromLocale(), -1);
    EXPECT_EQ(Get::Commas(1234567), "1,234,567");
}

TEST(GetProgress, CourseUnlockedReadsTheUnlockList) {
    Data::userSO = rt::makeMemoryStores()->open("TG2_test");
    rt::StoreValue& unlocks = Data::userSO->data()["global"]["course_unlock"];
    // -1 stands for locked; 0 and 1 both read as unlocked.
    for (int v : {0, -1, 1}) unlocks.push(v);
    unlocks.push("bad");
    EXPECT_TRUE(Get::CourseUnlocked(0));
    EXPECT_FALSE(Get::CourseUnlocked(1));
    EXPECT_TRUE(Get::CourseUnlocked(2));
    EXPECT_FALSE(Get::CourseUnlocked(3));  // a wrong-typed entry reads as locked
    EXPECT_FALSE(Get::CourseUnlocked(9));  // missing
    EXPECT_FALSE(Get::CourseUnlocked(-1));
    Data::userSO.reset();
    EXPECT_FALSE(Get::CourseUnlocked(0));
}

// Parts are compared from the left and the first difference decides: 1.1.283 against 1.2.0 is
// settled by 1 < 2, whatever follows. Equal versions give false, so the test is strict.
TEST(GetVersion, FirstVersionHigher) {
    struct Case {
        std::string_view a, b;
        bool higher;
    };
    const Case cases[] = {
        {"1.1.283", "1.1.449", false}, {"1.1.283", "1.1.283", false}, {"1.1.283", "1.1.282", true},
        {"1.1.283", "1.0.999", true},  {"1.1.283", "1.0.0", true},    {"1.1.283", "1.2.0", false},
        {"1.1.283", "2", false},       {"1.1", "1.1.5", false},       {"1.1.283", "1.1", true},
        {"1.1.10", "1.1.9", true},  // numeric, not text, order
        {"1.1.283", "", true},      // a record without a build reads as the oldest
        {"1.1.283", "x.y.z", true},    {"1.1.283", "1.1.28x", true},  {"", "1.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get::FirstVersionHigher(c.a, c.b), c.higher) << c.a << " vs " << c.b;
}

TEST(GetShuffle, KeepsTheEntriesAndFollowsTheSeed) {
    std::vector<int> order(100);
    for (int i = 0; i < 100; ++i) order[static_cast<std::size_t>(i)] = i;
    Data::rng().reseed(7);
    std::vector<int> a = order;
    Get::Shuffle(a);
    Data::rng().reseed(7);
    std::vector<int> b = order;
    Get::Shuffle(b);
    EXPECT_EQ(a, b);
    // Seed 7 is fixed, so this outcome is repeatable and not left to chance. Sorting afterwards
    // shows that no entry was lost or doubled.
    EXPECT_NE(a, order);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, order);
    std::vector<int> empty;
    Get::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

// Three entries have six orders, so 6000 shuffles should give about 1000 of each. The standard
// deviation is about 29, which puts the limits roughly five deviations away.
TEST(GetShuffle, EveryOrderIsEquallyLikely) {
    std::map<std::vector<int>, int> seen;
    Data::rng().reseed(11);
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> three{0, 1, 2};
        Get::Shuffle(three);
        ++seen[three];
    }
    // An order that never came up would have no entry in the map, and the loop below could not
    // notice it.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

}  // namespace
}  // namespace nf
