/*
 * Keeps each log line that the listener delivers, and puts errors that are not routine ad noise in
 * a second list. The two lists are independent: searches by piece look at the first, while a
 * test's verdict rests on what is left in the second. One mutex guards both, so lines may arrive
 * from other threads while a test reads.
 */
#include "support/LogCapture.h"

#include <algorithm>
#include <array>

namespace gloomers {
namespace {

/// Lines that the ad library writes at error level in the ordinary course of things.
bool IsRoutineAdError(const std::string& text) {
    constexpr std::array Pieces{"MRecsModule---",          "CollapseModule---",     "Set parent native ",
                                "This is fake sitiuation", "still init ad unit!!!", "VelkoSDK still initing!"};
    return std::ranges::any_of(Pieces, [&](const char* piece) { return text.find(piece) != std::string::npos; });
}

} // namespace

void LogCapture::Record(const Log::Line& line) {
    const std::lock_guard lock(mutex);
    lines.push_back(line);
    if (line.level == Log::Level::Error && !IsRoutineAdError(line.text))
        errors.push_back(line.text);
}

// Returns a copy made under the lock, so the caller can walk it while new lines arrive.
std::vector<Log::Line> LogCapture::Lines() const {
    const std::lock_guard lock(mutex);
    return lines;
}

int LogCapture::Count(std::string_view piece) const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::ranges::count_if(
        lines, [piece](const Log::Line& line) { return line.text.find(piece) != std::string::npos; }));
}

// Marking means erasing: a second call with the same piece returns 0 unless such an error was
// logged in between.
int LogCapture::TakeErrors(std::string_view piece) {
    const std::lock_guard lock(mutex);
    return static_cast<int>(
        std::erase_if(errors, [piece](const std::string& text) { return text.find(piece) != std::string::npos; }));
}

std::vector<std::string> LogCapture::UnexpectedErrors() const {
    const std::lock_guard lock(mutex);
    return errors;
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex);
    lines.clear();
}

} // namespace gloomers
