/*
 * Keeps, per format and unit, a period and the time of the last show, and works out from them how
 * long the unit must still wait.
 */
#include "ads/bridge/CappingTable.h"

#include "ads/bridge/AdLog.h"
#include "engine/scene/Time.h"

namespace gloomers::KEVO {

// With isShowStart there is no last show yet, so the first ad may come at once. Without it the
// period starts counting now.
void CappingTable::Set(AD_TYPE adType, int ID, Period period, bool isShowStart) {
    entries[adType][ID] = {std::move(period), isShowStart ? std::nullopt : std::optional(Time::Calendar())};
}

// Looks before it writes, because operator[] would add an entry for a unit that was never set.
void CappingTable::Restart(AD_TYPE adType, int ID) {
    if (Find(adType, ID))
        entries[adType][ID].lastShow = Time::Calendar();
}

void CappingTable::Restart(AD_TYPE adType) {
    if (!HasFormat(adType))
        return;
    for (auto& [ID, entry] : entries[adType])
        entry.lastShow = Time::Calendar();
}

std::optional<float> CappingTable::PeriodOf(AD_TYPE adType, int ID) const {
    const Entry* entry = Find(adType, ID);
    return entry && entry->period ? std::optional(entry->period()) : std::nullopt;
}

// The period is a function and is asked anew each time. With a period of 30 and 12 seconds
// elapsed, 18 remain; after 40 seconds the result is -10, not 0.
float CappingTable::Remaining(AD_TYPE adType, int ID) const {
    const Entry* entry = Find(adType, ID);
    if (adType == AD_TYPE::Banner || adType == AD_TYPE::MRecs || !entry || !entry->period || !entry->lastShow)
        return 0;
    const float elapsed = std::chrono::duration<float>(Time::Calendar() - *entry->lastShow).count();
    const float remain = entry->period() - elapsed;
    AdLog::Info("==> Check capping: time remain: {} -- count time: {} ", remain, elapsed);
    return remain;
}

const CappingTable::Entry* CappingTable::Find(AD_TYPE adType, int ID) const {
    const auto units = entries.find(adType);
    if (units == entries.end())
        return nullptr;
    const auto entry = units->second.find(ID);
    return entry == units->second.end() ? nullptr : &entry->second;
}

} // namespace gloomers::KEVO
