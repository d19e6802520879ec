/*
 * Checks which addresses may go to a browser and what WebOpener does with the others. The launcher
 * is a callable given to the constructor, so no browser starts and the tests see exactly what
 * would have been launched.
 */
#include "runtime/host/web_opener.h"

#include <gtest/gtest.h>

#include "runtime/scene/trace.h"

namespace rt {
namespace {

TEST(WebOpener, OnlyHttpAndHttpsAddressesAreWebAddresses) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"mailto:someone@example.org", false},
        {"/usr/bin/xterm", false},
        {"example.org", false},
        {"https://", false},
        {"https:///path-only", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"  https://example.org", false},
        {"httpsx://example.org", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.url), c.ok) << c.url;
}

// The opened list holds accepted addresses only: after two calls it has one entry, equal to what
// the launcher received.
TEST(WebOpener, RefusedAddressesNeverReachTheBrowserAndAreTraced) {
    std::vector<std::string> launched;
    WebOpener web([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    std::string traced;
    const TraceSink old = setTraceSink([&](std::string_view m) { traced += m; });
    EXPECT_FALSE(web.open("file:///etc/passwd"));
    EXPECT_TRUE(web.open("https://example.org"));
    setTraceSink(old);
    EXPECT_EQ(launched, std::vector<std::string>{"https://example.org"});
    EXPECT_EQ(web.opened(), launched);
    EXPECT_NE(traced.find("refused"), std::string::npos);
}

TEST(WebOpener, ABrowserThatFailsToStartIsReportedNotThrown) {
    // The launcher's false comes back as the result of open, though the address itself is
    // acceptable.
    WebOpener web([](const std::string&) { return false; });
    const TraceSink old = setTraceSink([](std::string_view) {});
    EXPECT_FALSE(web.open("https://example.org"));
    setTraceSink(old);
}

}  // namespace
}  // namespace rt
