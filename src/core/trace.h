#pragma once
// The game's trace sink. Any part may pass it any value (texts, errors, numbers); this build
// shows, stores and sends nothing. Faults that must be seen go through the runtime's rt::trace.

namespace nf {

class Trace {
public:
    template <class T>
    static void t(const T&) {}
};

}  // namespace nf
