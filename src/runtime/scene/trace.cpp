/*
 * Passes each message to one process-wide sink, built on first use so that tracing works even
 * during static initialisation; an empty sink drops the message.
 */
#include "runtime/scene/trace.h"

#include <cstdio>
#include <string>

namespace rt {
namespace {

TraceSink& sink() {
    static TraceSink s = [](std::string_view m) {
        std::fprintf(stderr, "[trace] %.*s\n", static_cast<int>(m.size()), m.data());
    };
    return s;
}

}  // namespace

void trace(std::string_view message) {
    if (sink()) sink()(message);
}

TraceSink setTraceSink(TraceSink s) {
    TraceSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace rt
