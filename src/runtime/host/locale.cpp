/*
 * Splits locale names into language, region and variant, and finds the device's own by trying
 * sources in order until one yields a language. parseLocale serves both SDL's answers and the
 * environment values, so language and region come out in the same letter case whatever the source.
 */
#include "runtime/host/locale.h"

#include <SDL_locale.h>

#include <algorithm>
#include <cstdlib>

namespace rt {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool allOf(std::string_view s, bool (*pred)(char)) {
    return !s.empty() && std::all_of(s.begin(), s.end(), pred);
}

std::string mapCase(std::string_view s, char (*fn)(char)) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), fn);
    return out;
}

}  // namespace

Locale parseLocale(std::string_view tag) {
    // With neither character present, find_first_of gives npos and substr keeps the whole tag.
    tag = tag.substr(0, tag.find_first_of(".@"));
    if (tag == "C" || tag == "POSIX") return {};
    Locale out;
    bool first = true;
    while (!tag.empty()) {
        const std::size_t cut = tag.find_first_of("-_");
        const std::string_view part = tag.substr(0, cut);
        tag = cut == std::string_view::npos ? std::string_view{} : tag.substr(cut + 1);
        // Leading or doubled separators give empty parts, which must not use up the language
        // position.
        if (part.empty()) continue;
        if (first) {
            first = false;
            if (allOf(part, isLetter)) out.language = mapCase(part, lower);
            else return {};  // not a language tag at all
        } else if (out.region.empty() && ((part.size() == 2 && allOf(part, isLetter)) ||
                                          (part.size() == 3 && allOf(part, isDigit)))) {
            out.region = mapCase(part, upper);
        } else if (out.variant.empty()) {
            // A second region-shaped part also lands here, as the region is taken by then. In
            // "zh-Hant-TW", Hant comes here and TW still becomes the region.
            out.variant = std::string(part);
            if (part.size() == 4 && allOf(part, isLetter)) {  // a script: title case
                out.variant = mapCase(part, lower);
                out.variant[0] = upper(out.variant[0]);
            }
        }
    }
    return out;
}

Locale deviceLocale() {
    if (SDL_Locale* const list = SDL_GetPreferredLocales()) {
        Locale found;
        if (list[0].language) {
            found = parseLocale(list[0].language);
            // The country goes through the parser behind a dummy language, so it meets the same
            // region test and case change: "br" becomes "xx-br" and yields "BR". A region already
            // in the language string wins.
            if (list[0].country && found.region.empty())
                found.region = parseLocale(std::string("xx-") + list[0].country).region;
        }
        // SDL leaves freeing the list to the caller; found holds its own copies by now.
        SDL_free(list);
        if (!found.language.empty()) return found;
    }
    // A value such as "C" parses to an empty language, so the search moves on to the next name.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(name);
        if (value && *value) {
            const Locale found = parseLocale(value);
            if (!found.language.empty()) return found;
        }
    }
    return {};
}

}  // namespace rt
