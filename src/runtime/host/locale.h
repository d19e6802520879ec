#pragma once
// The device's language as language, region and variant, e.g. "pt_BR.UTF-8" is pt / BR / "" and
// "zh-Hant-TW" is zh / TW / Hant.

#include <string>
#include <string_view>

namespace rt {

struct Locale {
    std::string language;  // lower case, e.g. "es"; empty when unknown
    std::string region;  // upper case country or number, e.g. "ES", "419"
    std::string variant;  // script or variant, e.g. "Hant"
    bool operator==(const Locale&) const = default;
};

// Reads a BCP 47 tag or a POSIX locale name. The encoding (".UTF-8") and modifier ("@euro") are
// dropped; "C" and "POSIX" say nothing about a language and give an empty locale. Parts: the first
// is the language, two letters or three digits a region, four letters a script, anything else a
// variant (the first one kept).
Locale parseLocale(std::string_view tag);

// The device's first preferred language: SDL's preferred locales, else the environment's
// LC_ALL, LC_MESSAGES or LANG.
Locale deviceLocale();

}  // namespace rt
