/*
 * Tests the tree of values that stores hold, its conversion to and from JSON, and the stores that
 * live only in memory. A value can be null, flag, number, text, list or map; reading it as another
 * type gives a fallback, while writing to it as a map or list converts it. The JSON tests write a
 * tree to text, parse it again and compare, or feed in text that must be refused. The memory
 * stores then show the same values behind the store interface.
 */
#include "runtime/store/store_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/store/local_store.h"
#include "runtime/store/store_json.h"

namespace rt {
namespace {

using Type = StoreValue::Type;

TEST(StoreValue, ReadsOfTheWrongTypeGiveTheFallback) {
    struct Case {
        const char* label;
        StoreValue value;
    };
    const Case cases[] = {
        {"null", StoreValue()},         {"flag", StoreValue(true)},
        {"number", StoreValue(7.5)},     {"text", StoreValue("seven")},
        {"list", StoreValue::list()},    {"map", StoreValue::map()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The const reference limits the checks to reading calls, so none of them can convert the
        // value it is looking at.
        const StoreValue& v = c.value;
        EXPECT_EQ(v.asFlag(false), v.isFlag());  // the only flag here is true
        EXPECT_EQ(v.asNumber(-1), v.isNumber() ? 7.5 : -1);
        EXPECT_EQ(v.asText(), v.isText() ? "seven" : "");
        EXPECT_EQ(v.get("a"), nullptr);
        EXPECT_FALSE(v.has("a"));
        EXPECT_EQ(v.at(0), nullptr);
        EXPECT_EQ(v.size(), 0u);
        EXPECT_TRUE(v.keys().empty());
    }
}

TEST(StoreValue, WritingAsAMapOrListReplacesAnotherType) {
    StoreValue v("text");
    // Indexing turns the text into an empty map and then adds the key; the text is lost.
    v["k"] = 3;
    EXPECT_TRUE(v.isMap());
    EXPECT_EQ(v.size(), 1u);
    EXPECT_EQ(v.asText(), "");

    // The map becomes a list in the same way, so its size is 1 for the new element and the old key
    // is gone.
    v.push(true);
    EXPECT_TRUE(v.isList());
    EXPECT_EQ(v.size(), 1u);
    EXPECT_FALSE(v.has("k"));

    StoreValue n(4);
    // The number is replaced by a list filled with nulls up to the requested size; index 3 is
    // already past the end.
    n.resize(3);
    ASSERT_TRUE(n.isList());
    EXPECT_EQ(n.size(), 3u);
    EXPECT_TRUE(n.at(2)->isNull());
    EXPECT_EQ(n.at(3), nullptr);
}

TEST(StoreValue, MapLooksUpAddsAndErases) {
    StoreValue m = StoreValue::map();
    EXPECT_EQ(m.get("b"), nullptr);  // looking does not add
    EXPECT_EQ(m.size(), 0u);
    EXPECT_TRUE(m["b"].isNull());    // indexing adds a null
    m["a"] = "x";
    // Keys are listed in sorted order, although "b" was added first.
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(m.erase("b"));
    EXPECT_FALSE(m.erase("b"));
    EXPECT_EQ(m.keys(), std::vector<std::string>{"a"});
}

TEST(StoreValue, ReferencesStayValidWhileTheTreeGrows) {
    StoreValue root = StoreValue::map();
    StoreValue& first = root["course0"];
    first["score"] = 12;
    StoreValue& list = root["list"];
    StoreValue& head = list.push(1);
    // This turns head from the number 1 into a list without moving it, so the reference to head
    // must still hold.
    StoreValue& nested = head.push("deep");
    // Thousands of insertions would move the elements of a container with contiguous storage, and
    // the addresses compared below would no longer match.
    for (int i = 1; i < 5000; ++i) {
        root["course" + std::to_string(i)]["score"] = i;
        list.push(i);
    }
    list.resize(list.size() + 1000);
    list.resize(10);  // shrinking keeps the elements that stay

    EXPECT_EQ(&first, root.get("course0"));
    EXPECT_EQ(first["score"].asNumber(), 12);
    EXPECT_EQ(&head, list.at(0));
    EXPECT_EQ(&nested, head.at(0));
    EXPECT_EQ(nested.asText(), "deep");
}

TEST(StoreValue, AValueCanTakeACopyOfItsOwnChildOrTheChildItself) {
    // Siblings and nested entries, so that a copy or a move reading from storage being freed would show.
    const struct {
        const char* way;
        void (*take)(StoreValue& to, StoreValue& from);
    } ways[] = {
        {"copy", [](StoreValue& to, StoreValue& from) { to = from; }},
        {"move", [](StoreValue& to, StoreValue& from) { to = std::move(from); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        StoreValue v = StoreValue::map();
        for (int i = 0; i < 20; ++i) v["k" + std::to_string(i)] = std::string(100, 'a');
        StoreValue& child = v["k5child"];
        for (int i = 0; i < 20; ++i) child["n" + std::to_string(i)]["deep"] = std::string(50, 'x');
        w.take(v, child);
        // Before the assignment v had 21 entries, k0 to k19 and k5child. The 20 now must be the
        // child's, and "n3" existed only there.
        EXPECT_EQ(v.size(), 20u);
        EXPECT_EQ(v["n3"]["deep"].asText(), std::string(50, 'x'));

        StoreValue list = StoreValue::list();
        for (int i = 0; i < 5; ++i) list.push(std::string(40, 'q'));
        StoreValue& inner = list.push(StoreValue::list());
        for (int i = 0; i < 5; ++i) inner.push(std::string(40, 'w'));
        w.take(list, inner);
        // The outer list had six elements, five texts of q and the inner list; five texts of w
        // show that the inner one took its place.
        ASSERT_EQ(list.size(), 5u);
        EXPECT_EQ(list.at(0)->asText(), std::string(40, 'w'));
    }
}

TEST(StoreValue, EqualityComparesTypeAndContent) {
    StoreValue a = StoreValue::map();
    a["x"].push(1);
    StoreValue b = a;
    EXPECT_EQ(a, b);
    // The copy is independent: adding to the list inside b leaves a unchanged, so the two now
    // differ.
    b["x"].push(2);
    EXPECT_NE(a, b);
    // The type counts even where values look alike: a number is not equal to a flag, and zero is
    // not equal to null.
    EXPECT_NE(StoreValue(1), StoreValue(true));
    EXPECT_NE(StoreValue(0), StoreValue());
    EXPECT_NE(StoreValue(""), StoreValue::list());
}

TEST(StoreJson, EveryTypeRoundTrips) {
    StoreValue root = StoreValue::map();
    root["null"] = StoreValue();
    root["yes"] = true;
    root["no"] = false;
    root["int"] = -42;
    // This is 2^53, up to which a double holds every whole number exactly; "beyond2^53" is 2^60,
    // also exact as a power of two.
    root["big"] = 9007199254740992.0;
    root["beyond"] = 1e300;
    root["third"] = 1.0 / 3.0;
    root["tiny"] = std::numeric_limits<double>::denorm_min();
    root["negzero"] = -0.0;
    root["beyond2^53"] = 1152921504606846976.0;
    // The text mixes characters that JSON must escape, such as quotes, backslashes and control
    // characters, with UTF-8 sequences of two, three and four bytes.
    root["text"] = "line\n\"quoted\" back\\slash tab\t bell\x07 caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xb1";
    root["key \"with\" quotes"] = 1;
    root["empty"] = "";
    StoreValue& list = root["list"];
    list.push(1.5);
    list.push(StoreValue::map())["k"] = "v";
    list.push(StoreValue::list());
    root["emptymap"] = StoreValue::map();

    const std::optional<StoreValue> back = storeFromJson(storeToJson(root));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, root);
    // Negative zero compares equal to zero, so the comparison above cannot notice a lost sign.
    EXPECT_TRUE(std::signbit(back->get("negzero")->asNumber()));
}

TEST(StoreJson, WholeNumbersAreWrittenAsIntegers) {
    StoreValue root = StoreValue::map();
    root["a"] = 3.0;
    root["b"] = -1e15;
    root["c"] = 0.25;
    const std::string text = storeToJson(root);
    // The comma belongs to the search: it rules out "3.0" and an exponent after the digits. The
    // last key, "c", has no comma after it.
    EXPECT_NE(text.find("\"a\": 3,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"b\": -1000000000000000,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"c\": 0.25"), std::string::npos) << text;
}

TEST(StoreJson, InvalidUtf8IsReplacedSoTheRestStillSaves) {
    struct Case {
        const char* label;
        std::string text;
        std::string readBack;
    };
    const std::string r = "\xef\xbf\xbd";  // the replacement character
    // In these cases every rejected byte gets its own replacement, so the three-byte surrogate
    // reads back as three. The first literal is split because b is a hex digit and would otherwise
    // become part of the \x80 escape.
    const Case cases[] = {
        {"stray continuation", "a\x80" "b", "a" + r + "b"},
        {"cut sequence", "caf\xc3", "caf" + r},
        {"overlong", "\xc0\xaf", r + r},
        {"surrogate", "\xed\xa0\x80", r + r + r},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", r + r + r + r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StoreValue root = StoreValue::map();
        root["t"] = c.text;
        root["n"] = 1;
        const std::optional<StoreValue> back = storeFromJson(storeToJson(root));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->get("t")->asText(), c.readBack);
        EXPECT_EQ(back->get("n")->asNumber(), 1);
    }
}

TEST(StoreJson, NumbersWithoutAJsonFormReadBackAsNull) {
    StoreValue root = StoreValue::map();
    root["nan"] = std::numeric_limits<double>::quiet_NaN();
    root["inf"] = std::numeric_limits<double>::infinity();
    // JSON has no notation for NaN or infinity. They must not make the whole text unreadable, so
    // the parse has to succeed with null in their place.
    const std::optional<StoreValue> back = storeFromJson(storeToJson(root));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->get("nan")->isNull());
    EXPECT_TRUE(back->get("inf")->isNull());
}

TEST(StoreJson, RejectsTextThatIsNotAnObject) {
    // Some of these, such as "[1, 2]", "3" and "null", are valid JSON and are refused only because
    // the top level is not an object.
    const char* const bad[] = {"", "   ", "{", "{\"a\": 1", "[1, 2]", "3", "null", "{\"a\": tru}",
                               "\x01\x02garbage"};
    for (const char* text : bad) EXPECT_FALSE(storeFromJson(text)) << text;
    EXPECT_FALSE(storeFromJson(std::string(100000, '[')));
    // This text is well-formed with an object at the top, so it is the nesting of 1000 lists that
    // gets it refused.
    EXPECT_FALSE(storeFromJson("{\"a\":" + std::string(1000, '[') + std::string(1000, ']') + "}"));
}

TEST(MemoryStores, OpeningAgainGivesTheSameDataAndClearEmptiesIt) {
    const std::unique_ptr<StoreService> stores = makeMemoryStores();
    const std::shared_ptr<LocalStore> a = stores->open("TG2_default");
    EXPECT_FALSE(a->persistent());
    EXPECT_TRUE(a->data().isMap());
    a->data()["global"]["bootcount"] = 1;
    EXPECT_TRUE(a->flush());
    // The service gives back the stored data for a name it has opened before, while the other name
    // below starts out empty.
    EXPECT_EQ(stores->open("TG2_default")->data(), a->data());
    EXPECT_TRUE(stores->open("TG2_global")->data().keys().empty());
    EXPECT_EQ(a->size(), storeToJson(a->data()).size());

    EXPECT_TRUE(a->clear());
    // After a clear the data is an empty map and not null, so the owner can go on indexing it.
    EXPECT_TRUE(a->data().isMap());
    EXPECT_EQ(a->data().size(), 0u);
    EXPECT_EQ(a->size(), 0u);  // an emptied store reads as holding no data
}

}  // namespace
}  // namespace rt
