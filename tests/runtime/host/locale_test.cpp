/*
 * Checks that locale names, in hyphenated or POSIX form, split into language, region and variant,
 * that those parts join back into a tag, and that the device's locale can come from the
 * environment. The last check changes variables of the whole process, so a guard object saves them
 * first and puts them back.
 */
#include "runtime/host/locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/host/platform_sdk.h"

namespace rt {
namespace {

// Parts are told apart by shape, not position: "zh_hant_tw" gives region TW and variant Hant, with
// the case put right. An encoding after the dot or a modifier after the @ is dropped. "C",
// "POSIX", the empty string and "12-34" give an empty Locale.
TEST(Locale, TagsAndPosixNamesSplitIntoLanguageRegionVariant) {
    const struct {
        const char* tag;
        Locale expected;
    } cases[] = {
        {"es-ES", {"es", "ES", ""}},
        {"pt_BR.UTF-8", {"pt", "BR", ""}},
        {"zh-Hant-TW", {"zh", "TW", "Hant"}},
        {"zh_hant_tw", {"zh", "TW", "Hant"}},
        {"es-419", {"es", "419", ""}},
        {"EN", {"en", "", ""}},
        {"de_DE@euro", {"de", "DE", ""}},
        {"ca-ES-valencia", {"ca", "ES", "valencia"}},
        {"sr-Latn", {"sr", "", "Latn"}},
        {"C", {}},
        {"POSIX", {}},
        {"C.UTF-8", {}},
        {"", {}},
        {"12-34", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseLocale(c.tag), c.expected) << c.tag;
}

// The script goes before the region in the tag, unlike the field order of Locale, and an empty
// part leaves no stray hyphen.
TEST(Locale, TagIsRebuiltFromItsParts) {
    EXPECT_EQ(localeTag({"zh", "TW", "Hant"}), "zh-Hant-TW");
    EXPECT_EQ(localeTag({"pt", "BR", ""}), "pt-BR");
    EXPECT_EQ(localeTag({"en", "", ""}), "en");
    EXPECT_EQ(localeTag({}), "");
}

// Puts the locale variables back as they were, so that later tests in the process see the
// machine's own.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty string, so the
            // destructor knows to unset it. The value is copied because a later setenv may
            // invalidate getenv's pointer.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // A copy would restore the variables a second time, at a moment of its own.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"};

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(Locale, DeviceLocaleFollowsTheEnvironmentWhenThatIsAllThereIs) {
    const char* const before = std::getenv("LANG");
    const std::string langBefore = before ? before : "(unset)";
    {
        // Restores at the end of this inner block, so the comparison after it sees the variables
        // already put back.
        const LocaleEnvironment restore;
        // SDL reads the same variables on this platform; either source must give this answer.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
        setenv("LANG", "fr_CA.UTF-8", 1);
        EXPECT_EQ(deviceLocale(), (Locale{"fr", "CA", ""}));
    }
    const char* const after = std::getenv("LANG");
    EXPECT_EQ(after ? std::string(after) : "(unset)", langBefore);
}

}  // namespace
}  // namespace rt
