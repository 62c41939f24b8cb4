/*
 * Simulates an ad network with timers and random draws, so that callers meet slow loads, failed
 * loads and failed shows. InitUnits builds the view, lets the format wire it and loads each unit;
 * the formats' Load starts fakeLoadDone, which settles the outcome after a wait. Show draws
 * between success and failure, and both paths run the format's hook before the caller's callback.
 */
#include "ads/units/test/TestNetworkModule.h"

#include "ads/bridge/AdLog.h"
#include "ads/bridge/NotImplementedError.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace gloomers::KEVO {
namespace {

constexpr float LoadSeconds = 1;
// A chance, not a counter: about half of the draws fail, so failures can follow one another.
constexpr int LoadsPerFailure = 2;
constexpr int ShowsPerFailure = 10;

} // namespace

void TestNetworkModule::InitUnits(const std::vector<std::string>& unitIDs) {
    const std::vector<int> indices = FirstIndices(unitIDs);
    // The view must exist and be wired before the first Load, because the formats' Load hides it.
    view = Templates::Get(templatePath).Instantiate(&GetTransform());
    Initialize();
    for (const int ID : indices)
        Load(ID);
}

std::string TestNetworkModule::Subject(int) const {
    return std::string(NameOf(adFomart()));
}

Routine TestNetworkModule::fakeLoadDone(int ID) {
    co_await RealSeconds{LoadSeconds};
    // Each failed draw costs one more wait: two failures and then a success take 3 s in all.
    while (Random::Range(0, LoadsPerFailure) == 0) {
        // A failed load also drops an ad that was loaded earlier.
        loaded.erase(ID);
        OnFakeLoadFailed(ID);
        co_await RealSeconds{LoadSeconds};
    }
    AdLog::Info("==> {} loaded! <==", Subject(ID));
    // Entered before the hook, which may show the unit or tell listeners that it is ready.
    loaded.insert(ID);
    AfterFakeLoad(ID);
}

void TestNetworkModule::OnFakeLoadFailed(int ID) {
    AdLog::Info("==> {} load failed! <==", Subject(ID));
}

void TestNetworkModule::Show(int ID, const AdCallback& callback, const AdPlacement&) {
    unitCallback = callback;
    if (Random::Range(0, ShowsPerFailure) == 0)
        FakeShowFailure(ID, callback);
    else
        FakeShow(ID, callback);
}

void TestNetworkModule::FakeShow(int ID, const AdCallback& callback) {
    // Set before the hook, since the rectangle's hook and the button handlers read it to find
    // their unit.
    shownID = ID;
    view->SetActive(true);
    view->GetComponentInChildren<Text>()->text =
        fmt::format("Velko SDK {} base \n ID: {} \n Ad network: {}", adFomart(), UnitId(ID), Unit(ID).network);
    AdLog::Info("==> {} show! <==", Subject(ID));
    // A std::exception from the hook or the callback is logged and does not reach the caller, and
    // the view stays up. If the hook throws, the callback is skipped.
    try {
        AfterFakeShow(ID);
        if (callback)
            callback(ID, AdUnitState::Open);
    } catch (const std::exception& failure) {
        Log::Error("call back on {} fail: Error: {} ", Subject(ID), failure.what());
    }
}

// Leaves the view and shownID as they were, so an ad that is already up stays.
void TestNetworkModule::FakeShowFailure(int ID, const AdCallback& callback) {
    AdLog::Error("==> {} show failed! This is fake sitiuation for testing purpose,dont worry, your code is OK <==",
                 Subject(shownID));
    try {
        AfterFakeShowFailed(ID);
        if (callback)
            callback(ID, AdUnitState::Interupt);
    } catch (const std::exception& failure) {
        Log::Error("call back on {} fail: Error: {}", Subject(ID), failure.what());
    }
}

// Being noreturn, it can stand in IsLoaded without a return value.
void UnservedModule::Refuse() const {
    throw NotImplementedError(fmt::format("{} on the test network", adFomart()));
}

} // namespace gloomers::KEVO
