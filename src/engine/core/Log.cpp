/*
 * Hands each log line to the registered listeners in turn, under one mutex that also guards
 * joining and leaving the list.
 */
#include "engine/core/Log.h"

#include "engine/core/Quitting.h"

#include <mutex>
#include <vector>

namespace gloomers::Log {
namespace {

struct Audience {
    std::mutex mutex;
    std::vector<Listener*> listeners;
};

Audience& TheAudience() {
    static Audience audience;
    return audience;
}

} // namespace

void Write(Level level, std::string text) {
    const Line line{level, std::move(text)};
    const std::lock_guard lock(TheAudience().mutex);
    for (const Listener* listener : TheAudience().listeners)
        listener->handler(line);
}

Listener::Listener(std::function<void(const Line&)> handler) : handler(std::move(handler)) {
    const std::lock_guard lock(TheAudience().mutex);
    TheAudience().listeners.push_back(this);
}

// Waits for a write in progress, so the handler is not running on another thread when it is
// destroyed.
Listener::~Listener() {
    const std::lock_guard lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, this);
}

void CurrentException(std::string_view what) {
    try {
        // Rethrows the exception in flight to sort it by type; with none being handled, this would
        // terminate the program.
        throw;
    } catch (const Quitting&) {
        throw; // No failure: the game ends.
    } catch (const std::exception& error) {
        Error("Exception in {}: {}", what, error.what());
    } catch (...) {
        Error("Exception in {}", what);
    }
}

} // namespace gloomers::Log
