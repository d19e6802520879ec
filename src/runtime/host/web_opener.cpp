/*
 * Checks that a text is an http or https address, then records it and passes it to the launcher.
 * WebOpener::open runs isWebAddress first, so a refused text reaches neither the list nor the
 * launcher.
 */
#include "runtime/host/web_opener.h"

#include <algorithm>

#include "runtime/scene/trace.h"

namespace rt {

namespace {

// Only s is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char p, char c) {
               return p == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
           });
}

}  // namespace

bool isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else return false;
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a byte such as 0xC3 would be negative and wrongly count as a
        // control character.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    return clean && !rest.empty() && rest.front() != '/';
}

bool WebOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        trace("web page refused, not an http or https address: " + url);
        return false;
    }
    // Recorded before launching, so opened() also lists addresses whose launch failed.
    opened_.push_back(url);
    if (launch_ && !launch_(url)) {
        trace("web page could not be opened: " + url);
        return false;
    }
    return true;
}

}  // namespace rt
