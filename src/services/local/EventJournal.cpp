/*
 * Keeps a size-capped log file of one JSON object per line. Append builds the line and, on its
 * first use, learns the file's size from disk; after that it tracks the size in memory. When the
 * next line would pass the cap, DropOlderHalf rewrites the file first.
 */
#include "services/local/EventJournal.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace gloomers::services {

void EventJournal::Append(const std::string& name, const nlohmann::ordered_json& parameters) {
    using Json = nlohmann::ordered_json;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Time::Calendar().time_since_epoch());
    const Json event{{"time", seconds.count()}, {"event", name}, {"parameters", parameters}};
    std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // Half the cap is 262144 bytes, so a line this long still has room once DropOlderHalf has made
    // some.
    if (line.size() > MaxBytes / 2) {
        Log::Error("{}: an event of {} bytes is too large to keep", fileName, line.size());
        return;
    }

    if (!size) {
        const std::string earlier = Storage::Read(fileName).value_or("");
        size = earlier.size();
        if (!earlier.empty() && !earlier.ends_with('\n'))
            line.insert(0, 1, '\n'); // A torn last line must not swallow this one.
    }
    if (*size + line.size() > MaxBytes)
        DropOlderHalf();
    if (Storage::Append(fileName, line))
        *size += line.size();
}

void EventJournal::DropOlderHalf() {
    std::string text = Storage::Read(fileName).value_or("");
    if (text.size() > MaxBytes / 2) {
        // The cut falls after a line break, so no partial line is kept. With 500000 bytes the
        // search starts at 237856; if no break follows, the whole text goes.
        const std::size_t lineEnd = text.find('\n', text.size() - MaxBytes / 2);
        text.erase(0, lineEnd == text.npos ? text.npos : lineEnd + 1);
    }
    if (Storage::Write(fileName, text))
        size = text.size();
}

} // namespace gloomers::services
