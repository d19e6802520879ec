#pragma once
// Opens a web page in the system browser; a refused address or a browser that cannot start is
// traced by the host and otherwise ignored.

#include <string>

namespace rt {
class Host;
}

namespace nf {

class Web {
public:
    static void Init(rt::Host* host) { host_ = host; }
    static void getURL(const std::string& url);

private:
    static inline rt::Host* host_ = nullptr;
};

}  // namespace nf
