#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace gloomers::services {

/// A file in the data folder with one JSON line for each event. When it is full, its older half goes.
class EventJournal {
public:
    static constexpr std::size_t MaxBytes = std::size_t{512} * 1024;

    explicit EventJournal(std::string fileName) : fileName(std::move(fileName)) {}

    /// Appends {"time": Unix seconds, "event": name, "parameters": parameters}.
    void Append(const std::string& name, const nlohmann::ordered_json& parameters);

private:
    void DropOlderHalf();

    std::string fileName;
    std::optional<std::size_t> size; ///< Read at the first event.
};

} // namespace gloomers::services
