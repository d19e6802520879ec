#pragma once
// Opens a web page in the system browser. Only http and https addresses are handed on: anything
// else (file:, javascript:, a bare path, an address with spaces or control characters) could make
// the browser or the desktop open something other than a page.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// True for "http://" or "https://" (any case) followed by a host and no whitespace or control
// characters.
bool isWebAddress(std::string_view url);

class WebOpener {
public:
    // `launch` does the opening (the window uses SDL_OpenURL); without one the addresses are only
    // recorded, as in the headless runner.
    using Launch = std::function<bool(const std::string&)>;
    explicit WebOpener(Launch launch = {}) : launch_(std::move(launch)) {}

    // False, and traced, when the address is refused or the browser could not be started.
    bool open(const std::string& url);
    // Every address handed on, in order.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    Launch launch_;
    std::vector<std::string> opened_;
};

}  // namespace rt
