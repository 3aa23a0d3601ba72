/*
 * Sends each message to the newest sink, or to standard error when there is none.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace Log {

namespace {

Sink* currentSink = nullptr;

const char* Label(Level level) {
    switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
    }
    return "";
}

} // namespace

void Write(Level level, std::string_view message) {
    if (currentSink)
        currentSink->receive(level, message);
    else
        fmt::print(stderr, "{}: {}\n", Label(level), message);
}

Sink::Sink(Receiver receiver) : receive(std::move(receiver)), previous(currentSink) {
    currentSink = this;
}

Sink::~Sink() {
    // Hands the log back to the sink before this one, so sinks must be destroyed in reverse order
    // of construction.
    currentSink = previous;
}

} // namespace Log
