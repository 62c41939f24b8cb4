#pragma once

#include "ads/bridge/AdEnums.h"
#include "engine/core/Event.h"
#include "services/AdMob.h"
#include "services/Max.h"
#include "services/Pangle.h"

#include <variant>
#include <vector>

namespace gloomers::KEVO {

/// One entry of an event's data.
using AdValue = std::variant<std::monostate, int, std::string, services::max::AdInfo, services::admob::PaidValue,
                             services::admob::ResponseInfo, std::shared_ptr<services::admob::Ad>,
                             std::shared_ptr<services::pangle::Ad>>;

/// As a rule: the unit; then the error's text or the network's record; then the placement. A list may be shorter.
using AdEventData = std::vector<AdValue>;

/// One event for each format and kind. Its handlers run on the main thread, a frame or more after the cause.
class AdEventTable {
public:
    using Entry = Event<AD_NETWORK, const AdEventData&>;

    Entry& At(AD_TYPE format, AdUnitEvent event) {
        return entries.at(static_cast<std::size_t>(format)).at(static_cast<std::size_t>(event));
    }

    void Clear() {
        for (auto& row : entries)
            for (Entry& entry : row)
                entry.Clear();
    }

private:
    std::array<std::array<Entry, AdUnitEventCount>, AdTypes.size()> entries;
};

} // namespace gloomers::KEVO
