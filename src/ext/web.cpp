/*
 * Passes page addresses to the host's web service, and does nothing while there is no host.
 */
#include "ext/web.h"

#include "core/game_state.h"
#include "runtime/host/host.h"

namespace nf {

void Web::getURL(const std::string& url) {
    if (gameState.host.host) gameState.host.host->web().open(url);
}

}  // namespace nf
