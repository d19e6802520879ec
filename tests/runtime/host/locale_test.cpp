#include "runtime/host/locale.h"

#include <gtest/gtest.h>

#include "runtime/host/platform_sdk.h"

namespace rt {
namespace {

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

TEST(Locale, TagIsRebuiltFromItsParts) {
    EXPECT_EQ(localeTag({"zh", "TW", "Hant"}), "zh-Hant-TW");
    EXPECT_EQ(localeTag({"pt", "BR", ""}), "pt-BR");
    EXPECT_EQ(localeTag({"en", "", ""}), "en");
    EXPECT_EQ(localeTag({}), "");
}

TEST(Locale, DeviceLocaleFollowsTheEnvironmentWhenThatIsAllThereIs) {
    // SDL reads the same variables on this platform; either source must give this answer.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
    setenv("LANG", "fr_CA.UTF-8", 1);
    EXPECT_EQ(deviceLocale(), (Locale{"fr", "CA", ""}));
}

}  // namespace
}  // namespace rt
