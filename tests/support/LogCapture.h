#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

/// Keeps the log for a test, and which of its errors the test has owned up to.
class LogCapture {
public:
    std::vector<Log::Line> Lines() const;
    /// How many lines of any level contain `piece`.
    int Count(std::string_view piece) const;
    bool Contains(std::string_view piece) const { return Count(piece) > 0; }
    /// Marks the errors so far that contain `piece` as expected, and returns how many were not marked before.
    int TakeErrors(std::string_view piece);
    std::vector<std::string> UnexpectedErrors() const;
    /// Forgets the lines so far, but not their unexpected errors.
    void Clear();

private:
    void Record(const Log::Line& line);

    mutable std::mutex mutex;
    std::vector<Log::Line> lines;
    std::vector<std::string> errors;
    Log::Listener listener{[this](const Log::Line& line) { Record(line); }};
};

} // namespace gloomers
