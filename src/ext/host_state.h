#pragma once
// What the host facade (Ext, Web) keeps: the host of this run, what its platform supports and
// the platform's progress. The game state owns one of these.

#include <string>

namespace rt {
class Host;
}

namespace nf {

struct HostState {
    rt::Host* host = nullptr;
    bool vib_isSupported = false;
    bool canProvideFeedback = false;
    bool ob_isSupported = false;
    std::string userID;
    std::string username;
    // The platform has been started and its answer not yet read.
    bool answerPending = false;
    bool started = false;
    // The developer log of device and platform facts.
    std::string devText;
};

}  // namespace nf
