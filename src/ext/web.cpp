#include "ext/web.h"

#include "runtime/host/host.h"

namespace nf {

void Web::getURL(const std::string& url) {
    if (host_) host_->web().open(url);
}

}  // namespace nf
