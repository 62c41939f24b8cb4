/*
 * Holds the steps that the modules of every format share. Init binds a module to its network and
 * format, on which nearly everything else relies. A show begins with Accept, which stores the
 * request's callback and placement, and InvokeCallback and RaiseFor then read them while the ad
 * runs. Failed loads are counted per unit, and the count sets the wait before the next try.
 */
#include "ads/bridge/AdUnitModule.h"

#include "ads/bridge/AdBridge.h"
#include "ads/bridge/NotImplementedError.h"

#include <algorithm>

namespace gloomers {

using namespace KEVO;

namespace {

constexpr int MostDoublings = 6;

// The job is taken by value, so it lives in the coroutine's own frame until the wait is over.
Routine RunAfter(float seconds, Job step) {
    co_await Seconds{seconds};
    step();
}

Routine RunAfterRealTime(float seconds, Job step) {
    co_await RealSeconds{seconds};
    step();
}

} // namespace

// The format and the network are set before InitUnits, because Config(), UnitId() and the index
// lookups read them.
AdUnitModule& AdUnitModule::Init(Init_& owner, AD_TYPE adType, const std::vector<std::string>& unitIDs) {
    format = adType;
    moduleSDK = owner;
    AdLog::Info("Module {}->{} start init!", owner.adNetWork(), format);
    InitUnits(unitIDs);
    return *this;
}

void AdUnitModule::Hide(int) {
    throw NotImplementedError(fmt::format("hiding a {} ad", format));
}

// The range is checked first, since UnitId throws for an index beyond the list. A module of the
// Base network then accepts any unit, while others accept only units configured for their own
// network.
bool AdUnitModule::CheckID(int ID) const {
    if (ID < 0 || ID >= std::ssize(Config().Units(format)))
        return false;
    const AD_NETWORK own = moduleSDK->adNetWork();
    const AD_NETWORK units = Config().getAdNetOfID(format, UnitId(ID));
    if (own == AD_NETWORK::Base || own == units)
        return true;
    AdLog::Error("==>wrong ad net {} - but current is {}", units, own);
    return false;
}

void AdUnitModule::InvokeCallback(int ID, AdUnitState state) {
    try {
        // A copy, since the callback may make a new request, which replaces it.
        if (const AdCallback callback = unitCallback)
            callback(ID, state);
    } catch (const std::exception& failure) {
        AdLog::Error("==> Callback {} - {} error: ", state, format);
        Log::Error("{}", failure.what());
    }
}

int AdUnitModule::IndexOf(const std::string& unitId) const {
    const std::vector<int> indices = AllIndices({unitId});
    return indices.empty() ? -1 : indices.front();
}

// The result keeps the order of the given ids, with -1 for an id that isn't configured.
std::vector<int> AdUnitModule::FirstIndices(const std::vector<std::string>& unitIDs) const {
    std::vector<int> indices;
    for (const std::string& unitId : unitIDs) {
        if (std::ranges::count(unitIDs, unitId) > 1)
            throw std::invalid_argument(fmt::format("the {} unit \"{}\" is listed twice", format, unitId));
        indices.push_back(IndexOf(unitId));
    }
    return indices;
}

// Several units may share one id. With units a, b, a, asking for a gives 0 and 2, while IndexOf
// gives just 0.
std::vector<int> AdUnitModule::AllIndices(const std::vector<std::string>& unitIDs) const {
    std::vector<int> indices;
    for (int ID = 0; ID < std::ssize(Config().Units(format)); ++ID)
        if (std::ranges::count(unitIDs, UnitId(ID)) > 0)
            indices.push_back(ID);
    return indices;
}

// A refused request leaves the stored callback and placement untouched, so an ad already up still
// reports to its own caller. An accepted one replaces them, as a module holds one request at a
// time.
bool AdUnitModule::Accept(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) {
    if (!CheckID(ID)) {
        PostState(callback, ID, AdUnitState::None);
        return false;
    }
    AdLog::Info(" ==> {}_{} call show! object {}", format, moduleSDK->adNetWork(), ShortTypeName(typeid(*this)));
    if (format != AD_TYPE::Banner && !IsLoaded(ID)) {
        AdLog::Info(" ==> {} not loaded yet!", format);
        PostState(callback, ID, AdUnitState::None);
        return false;
    }
    unitCallback = callback;
    placement = requestPlacement;
    return true;
}

void AdUnitModule::Raise(AdUnitEvent event, AdEventData datas) {
    moduleSDK->EventCallback(format, event, std::move(datas));
}

// The placement is that of the last accepted request, or "none" before the first, even when the
// event concerns another unit.
void AdUnitModule::RaiseFor(int ID, AdUnitEvent event, AdValue detail) {
    Raise(event, {UnitId(ID), std::move(detail), ValueOf(placement)});
}

// A unit without failures has a count of 0, which gives 1 second.
float AdUnitModule::BackOff(int ID) {
    return static_cast<float>(1 << failures[ID]);
}

// The first failure gives 2 seconds and the third 8. The count stops at 6, which also keeps the
// shift in BackOff within an int.
float AdUnitModule::CountFailure(int ID) {
    failures[ID] = std::min(failures[ID] + 1, MostDoublings);
    return BackOff(ID);
}

RoutineId AdUnitModule::After(float seconds, Job step) {
    return StartRoutine(RunAfter(seconds, std::move(step)));
}

RoutineId AdUnitModule::AfterRealTime(float seconds, Job step) {
    return StartRoutine(RunAfterRealTime(seconds, std::move(step)));
}

RoutineId AdUnitModule::LoadAfter(int ID, float seconds) {
    return AfterRealTime(seconds, [this, ID] { Load(ID); });
}

// The wait starts when the queued job runs, so time spent in the queue comes on top of it.
void AdUnitModule::QueueLoadAfter(int ID, float seconds) {
    Post([=, this] { LoadAfter(ID, seconds); });
}

bool AdUnitModule::HasRefreshEntry() const {
    return AdBridge::Instant().CappingTimes().HasFormat(format);
}

// Can be empty even when HasRefreshEntry is true, because that asks about the format and this
// about one unit.
std::optional<float> AdUnitModule::RefreshTime(int ID) const {
    return AdBridge::Instant().CappingTimes().PeriodOf(format, ID);
}

} // namespace gloomers
