#pragma once

#include "engine/base/Log.h"

/// Diagnostics for builds that define `KESTOVAN_LOG`. A message is a function that gives its text, so that other builds
/// do not even work it out: `KsLog::Log([&] { return Describe(stage); })`.
namespace KsLog {

template <class Message>
void Write([[maybe_unused]] ::Log::Level level, [[maybe_unused]] const Message& message) {
#ifdef KESTOVAN_LOG
    ::Log::Write(level, message());
#endif
}

void Log(const auto& message) {
    Write(::Log::Level::Info, message);
}
void LogWarning(const auto& message) {
    Write(::Log::Level::Warning, message);
}
void LogError(const auto& message) {
    Write(::Log::Level::Error, message);
}

} // namespace KsLog
