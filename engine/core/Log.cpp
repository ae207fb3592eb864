#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info: return "";
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Redirect(Sink sink) {
    const std::scoped_lock guard(Lock());
    CurrentSink() = std::move(sink);
}

void Write(Level level, std::string_view message) {
    // The sink is called under the lock, so lines from several threads never interleave and a sink that is being
    // replaced is never called.
    const std::scoped_lock guard(Lock());
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

}  // namespace Engine::Log
