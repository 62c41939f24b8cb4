#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

/// The process-wide log. Any thread may write to it.
namespace gloomers::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level = Level::Info;
    std::string text;
};

void Write(Level level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Receives every line for as long as it lives. The handler runs under the log's lock, on the writer's thread, and
/// must not log.
class Listener {
public:
    explicit Listener(std::function<void(const Line&)> handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string);
    std::function<void(const Line&)> handler;
};

/// Logs the exception that is being handled, as an error in the step called `what`. A Quitting goes on up instead.
void CurrentException(std::string_view what);

/// Runs one step of the frame, so that a failure stops that step and never the game. A quit does stop the game.
template <class Step>
void Guarded(std::string_view what, Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (...) {
        CurrentException(what);
    }
}

} // namespace gloomers::Log
