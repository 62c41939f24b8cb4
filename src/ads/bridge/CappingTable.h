#pragma once

#include "ads/bridge/AdEnums.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace gloomers::KEVO {

/// The least time between two shows of a unit, on the calendar clock. Banners, rectangles and native ads read their
/// period as the time between refreshes.
class CappingTable {
public:
    /// Gives seconds. It is asked at every use, so it can follow a remote value.
    using Period = std::function<float()>;

    /// Without `isShowStart` a whole period passes before the first show.
    void Set(AD_TYPE adType, int ID, Period period, bool isShowStart);
    /// These leave units alone that have no entry.
    void Restart(AD_TYPE adType, int ID);
    void Restart(AD_TYPE adType);

    bool HasFormat(AD_TYPE adType) const { return entries.contains(adType); }
    std::optional<float> PeriodOf(AD_TYPE adType, int ID) const;
    /// Seconds until the unit may show; 0 or less when it may now.
    float Remaining(AD_TYPE adType, int ID) const;

private:
    struct Entry {
        Period period;
        std::optional<std::chrono::system_clock::time_point> lastShow;
    };

    const Entry* Find(AD_TYPE adType, int ID) const;

    std::map<AD_TYPE, std::map<int, Entry>> entries;
};

} // namespace gloomers::KEVO
