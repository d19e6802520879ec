#pragma once
// Opens a web page in the system browser; a refused address or a browser that cannot start is
// traced by the host and otherwise ignored.

#include <string>

namespace nf {

// Opens through the host that Ext::Init took.
class Web {
public:
    static void getURL(const std::string& url);
};

}  // namespace nf
