/*
 * Starts whole shells on in-memory stores and checks which language they settle on. A language
 * chosen by hand wins over the one in the platform's profile, which wins over the device's, with
 * English when none of them fits. The stores outlive each shell, so a second start reads what the
 * first one left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/global_record.h"
#include "core/save_stores.h"
#include "enums/platform.h"
#include "shell_fixture.h"

namespace nf {
namespace {

struct LanguageCase {
    const char* name;
    rt::Locale device;
    std::string profileLanguage;
    int expected;
};

// The language in force at the first and at the second start on the same device.
TEST(Language, SettledTheSameOnEveryStart) {
    const LanguageCase cases[] = {
        {"Spain-Spanish device", {"es", "ES", ""}, "", Lang::es},
        {"Mexican-Spanish device", {"es", "MX", ""}, "", Lang::eslatam},
        {"Brazilian device", {"pt", "BR", ""}, "", Lang::ptbr},
        {"unknown device language", {"xx", "", ""}, "", Lang::en},
        {"profile language wins over the device", {"de", "DE", ""}, "es-ES", Lang::es},
        {"profile language that maps to none falls back to the device", {"fr", "FR", ""}, "xx-YY", Lang::fr},
    };
    for (const LanguageCase& c : cases) {
        // Made once per case and not once per start, otherwise the second start would be another
        // first one.
        const std::shared_ptr<rt::StoreService> stores = rt::makeMemoryStores();
        for (int start = 1; start <= 2; ++start) {
            ShellRun run(stores, {rt::Profile{"p1", "", c.profileLanguage}, c.device});
            run.RunTo(279);
            EXPECT_EQ(GlobalRecord::integer("langID"), c.expected) << c.name << ", start " << start;
            // The choice is kept both in the player's record and in the device's, and the two must
            // agree.
            EXPECT_EQ(DeviceRecord::langID(), c.expected) << c.name << ", start " << start;
        }
    }
}

TEST(Language, AManualChoiceSurvivesAChangeOfTheProfileLanguage) {
    const std::shared_ptr<rt::StoreService> stores = rt::makeMemoryStores();
    {
        ShellRun run(stores, {rt::Profile{"p1", "", "de-DE"}});
        run.RunTo(279);
        EXPECT_EQ(GlobalRecord::integer("langID"), Lang::de);
        GlobalRecord::set("langselect", Lang::ja);
        run.main().GetLocale();
        EXPECT_EQ(GlobalRecord::integer("langID"), Lang::ja);
        // Writes the records to the store now, since the next shell knows only what the store
        // holds.
        Data::ForceSaveToSO();
    }
    // Same player, but the profile has gone from German to Italian; the Japanese chosen by hand
    // must still win.
    ShellRun again(stores, {rt::Profile{"p1", "", "it-IT"}});
    again.RunTo(279);
    EXPECT_EQ(GlobalRecord::integer("langID"), Lang::ja);
}

}  // namespace
}  // namespace nf
