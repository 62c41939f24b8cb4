/*
 * Formats a message, puts the library's prefix before it and passes it to the engine's log at one
 * of three levels.
 */
#pragma once

#include "ads/bridge/CONSTANT.h"
#include "engine/core/Log.h"

/// Log lines that open with the library's prefix.
namespace gloomers::KEVO::AdLog {

inline void Write(Log::Level level, const std::string& text) {
    Log::Write(level, std::string(CONSTANT::Prefix) + text);
}

// The text is built in full before Write receives it, so the cost of formatting is paid on every
// call.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    AdLog::Write(Log::Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    AdLog::Write(Log::Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    AdLog::Write(Log::Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace gloomers::KEVO::AdLog
