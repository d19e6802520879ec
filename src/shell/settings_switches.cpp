// The player's switches, the language in force and the global mixer.

#include "core/data.h"
#include "core/get.h"
#include "core/global_record.h"
#include "core/loc.h"
#include "core/save_stores.h"
#include "core/snd_preset.h"
#include "core/trace.h"
#include "enums/platform.h"
#include "ext/ext.h"
#include "runtime/app/services.h"
#include "runtime/host/host.h"
#include "runtime/host/locale.h"
#include "runtime/sound/sound.h"
#include "shell/main.h"

namespace nf {

namespace {

// For settings stored as on or off.
void Negate(std::string_view key) { GlobalRecord::set(key, !GlobalRecord::flag(key)); }
// For settings stored as a direction: 1 becomes -1 and back, while 0 would stay 0.
void Invert(std::string_view key) { GlobalRecord::set(key, -GlobalRecord::integer(key)); }

}  // namespace

void Main::UserSettings() {
    AudioCheckSetting();
    MusicCheckSetting();
}

void Main::AudioCheckSetting() {
    // Muting sets the master volume to 0 and leaves the sounds themselves running. Without
    // services nothing happens, so the setting has to be applied again once they exist.
    if (services_) services_->sound.setMasterVolume(GlobalRecord::flag("audioenabled") ? fullvol : 0);
}

// The order matters: the new value is stored before "then" applies it, and the selectors are
// refreshed last so that they redraw from the changed record. With no settings page registered the
// refresh does nothing.
#define NF_SWITCH(name, change, then) \
    void Main::name() {               \
        Trace::t(#name);              \
        SndPreset::click();           \
        change;                       \
        then;                         \
        SettingsRefreshSelectors();   \
    }

// Audio and music take effect at once through their check methods. The switches with (void)0 only
// store the value.
NF_SWITCH(AudioSwitch, Negate("audioenabled"), AudioCheckSetting())
NF_SWITCH(MusicSwitch, Negate("musicenabled"), MusicCheckSetting())
NF_SWITCH(TrajectorySwitch, Negate("arrowbehind"), (void)0)
NF_SWITCH(RelativeFinetuneSwitch, Negate("relativefinetune"), (void)0)
NF_SWITCH(StickInvertSwitch, Invert("stickinvert"), (void)0)
NF_SWITCH(StickCamInvertSwitch, Invert("stickcaminvert"), (void)0)
NF_SWITCH(DisableJoypad, Negate("disablejoypad"), (void)0)
NF_SWITCH(TouchAnywhereSwitch, Negate("touchanywhere"), (void)0)
NF_SWITCH(VibrationSwitch, Negate("vibration"), (void)0)

#undef NF_SWITCH

void Main::GetLocale() {
    // A language picked by the player wins over store and device, and localelangID is then left as
    // it was.
    int id = GlobalRecord::integer("langselect");
    if (id != Lang::auto_) {
        GlobalRecord::set("langID", id);
        // The third part tells apart variants sharing a language code: 419 is the area code for
        // Latin America, Hant the script tag for Traditional Chinese.
        Ext::setOBlocale(GlobalRecord::text("language"), "",
                         id == Lang::eslatam ? "419" : id == Lang::zhhant ? "Hant" : "");
    } else {
        // The record keeps a device language as its parts; a bare language with a stored country
        // is read with that country, or a Spanish device of Spain would become Latin-American
        // Spanish from its second start on.
        std::string tag = GlobalRecord::text("language");
        const std::string country = GlobalRecord::text("country");
        // "es" with country "ES" becomes "es-ES", while a tag that already has a hyphen, such as
        // "es-MX", is kept.
        if (!country.empty() && tag.find('-') == std::string::npos && !tag.empty()) tag += "-" + country;
        id = Get::LangIDfromNewOBXSystem(tag);
        // On Steam this replaces the result from the record, and a -1 from it still falls through
        // to the device.
        if (Ext::onsteam) id = Ext::GetSteamLocale();
        if (id == -1) {
            // The device's parts are written to the record before LangIDfromLocale, which is
            // handed no locale, is asked.
            const rt::Locale device = services_ ? services_->host.locale() : rt::deviceLocale();
            GlobalRecord::set("language", device.language);
            GlobalRecord::set("country", device.region);
            GlobalRecord::set("variant", device.variant);
            id = Get::LangIDfromLocale();
        }
        // English is the last resort, so a detected langID is never stored as -1.
        if (id == -1) id = Lang::en;
        GlobalRecord::set("langID", id);
        GlobalRecord::set("localelangID", id);
        Ext::setOBlocale(GlobalRecord::text("language"), GlobalRecord::text("country"),
                         GlobalRecord::text("variant"));
    }
    DeviceRecord::set("langID", id);
    // The strings are loaded again only when the language really differs from the one in use.
    if (Data::currentstrings != id) Loc::UpdateLanguageStrings();
}

}  // namespace nf
