/*
 * Imitates full-screen ads with one shared view whose buttons close it or grant a reward. Closing
 * reports the state and starts the next fake load, and it is that load which takes the view off
 * the screen. The isUnitShowed flag ties these steps together: a successful show sets it and the
 * close button clears it.
 */
#include "ads/units/test/TestFullScreenUnits.h"

#include "ads/bridge/AdLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace gloomers::KEVO {

void TestFullScreenModule::Initialize() {
    view->GetComponentInChildren<Button>()->onClick.Add(this, &TestFullScreenModule::fakeCloseAd);
}

void TestFullScreenModule::Load(int ID) {
    // An ad that is up stays up: without its close button, no other full-screen ad could ever follow.
    if (!isUnitShowed)
        view->SetActive(false);
    StartRoutine(fakeLoadDone(ID));
}

std::string TestFullScreenModule::Subject(int ID) const {
    return fmt::format("{} - {}", adFomart(), UnitId(ID));
}

void TestFullScreenModule::OnFakeLoadFailed(int ID) {
    AdLog::Info("==>  {}  load failed! <==", Subject(ID));
}

void TestFullScreenModule::fakeCloseAd() {
    // Copied first, since a handler called below may show another unit and change shownID.
    const int ID = shownID;
    AdLog::Info("==> {} close! <==", adFomart());
    AfterClosePressed(ID);
    // Must come before Load, which hides the view only while this flag is false.
    isUnitShowed = false;
    InvokeCallback(ID, AdUnitState::Closed);
    Load(ID);
}

void AdUnitmoduleReward_Base::Initialize() {
    TestFullScreenModule::Initialize();
    // The order of the buttons in the template matters: the first closes, the second rewards, and
    // at(1) throws if there is no second.
    view->GetComponentsInChildren<Button>().at(1)->onClick.Add(this, &AdUnitmoduleReward_Base::fakeRewarded);
}

void AdUnitmoduleReward_Base::fakeRewarded() {
    AdLog::Info("==> {} reward! <==", adFomart());
    InvokeCallback(shownID, AdUnitState::Watched);
    Raise(AdUnitEvent::OnRewarded, {});
}

void AdUnitModuleAoa_Base::Load(int ID) {
    // Unlike the other formats, an earlier load stops counting as soon as a new one begins.
    loaded.erase(ID);
    TestFullScreenModule::Load(ID);
}

void AdUnitModuleAoa_Base::OnFakeLoadFailed(int ID) {
    TestNetworkModule::OnFakeLoadFailed(ID); // NOLINT(bugprone-parent-virtual-call): the line without the unit's id
    Raise(AdUnitEvent::OnLoadFailed, {UnitId(ID), "fake load fail, dont worry!"});
}

void AdUnitModuleAoa_Base::AfterFakeShow(int ID) {
    Raise(AdUnitEvent::OnShowed, {UnitId(ID)});
    TestFullScreenModule::AfterFakeShow(ID);
}

} // namespace gloomers::KEVO
