/*
 * Requests a rectangle ad when its popup is enabled and rearranges the popup's content around it.
 * OnEnable consults the remote switch, OnShow makes the request and may show a native ad straight
 * away, and MakeRoom runs once either of them is up. `requested` links OnShow to OnDisable, which
 * hides the rectangle only if this slot asked for it. The derived types supply their own ways of
 * moving or switching content.
 */
#include "ads/game/MrecSlot.h"

#include "ads/bridge/AdBridge.h"
#include "ads/bridge/KEVO_Data.h"
#include "ads/remote/FireBaseBridge.h"
#include "ads/remote/FirebaseRemoteData.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace gloomers {

using KEVO::AD_TYPE;
using KEVO::AdBridge;

void MrecSlot::OnCreate() {
    constexpr Vec2 HolderSize{400, 400};
    constexpr float HolderY = -100;
    if (!nativeHolder)
        return;
    RectTransform::Of(nativeHolder->GetObject()).SetSizeDelta(HolderSize);
    // The holder keeps the x and z of its layout, and only its y is replaced.
    const Vec3 position = nativeHolder->LocalPosition();
    nativeHolder->SetLocalPosition({position.x, HolderY, position.z});
}

bool MrecSlot::IsSwitchedOn() const {
    if (!useFireBaseKey)
        return true;
    // An empty key counts as switched off, and no remote value is looked up for it.
    return !firebaseKey.empty() && FirebaseRemoteData::Flag(KEVO::FireBaseBridge::GetValueRemote(firebaseKey));
}

void MrecSlot::OnEnable() {
    if (IsSwitchedOn())
        OnShow();
    else
        OnHide();
}

void MrecSlot::OnShow() {
    // `Open` can arrive after the popup was closed or destroyed, so both are checked before any
    // content moves.
    const auto onOpen = [slot = Ref(this)](int, KEVO::AdUnitState state) {
        if (state == KEVO::AdUnitState::Open && slot && slot->IsActiveAndEnabled())
            slot->MakeRoom();
    };
    try {
        AdBridge::Instant().ShowAd(AD_TYPE::MRecs, mrecID, onOpen);
    } catch (const std::out_of_range& missingUnit) {
        Log::Error("{}", missingUnit.what());
        OnHide();
        return;
    }
    // Set only once ShowAd has returned normally, so a request that threw leaves nothing for
    // OnDisable to hide.
    requested = true;
    ShowDefaultNative();
}

void MrecSlot::ShowDefaultNative() {
    AdBridge& bridge = AdBridge::Instant();
    // Without native units the test stops at the empty list and does not ask about unit 0.
    if (KEVO::KEVO_Data::Current().Units(AD_TYPE::Native).empty() || !bridge.IsAdLoaded(AD_TYPE::Native, 0))
        return;
    bridge.ShowAd(nativeHolder ? *nativeHolder : GetTransform());
    MakeRoom();
}

void MrecSlot::OnDisable() {
    // A slot that asked for nothing must not take down the rectangle of another popup.
    if (const Ref<AdBridge> bridge = AdBridge::Existing(); std::exchange(requested, false) && bridge)
        bridge->HideAd(AD_TYPE::MRecs, mrecID);
}

void MrecSlot::Place(Transform& object) {
    constexpr float WideAspect = 1.7777778f;
    const Vec2 screen = Screen::Size();
    // A 1024 by 768 screen has an aspect of 1.33 and takes the narrow shift, while 2400 by 1080
    // gives 2.22 and takes the wide one.
    const float shift = screen.x / screen.y < WideAspect ? NarrowScreenShift : WideScreenShift;
    // try_emplace records the position on the first call only, so repeated calls do not add up:
    // with a resting y of 50 and an offset of 20, each call gives 70.
    const Vec3 rest = restPositions.try_emplace(object.Id(), object.LocalPosition()).first->second;
    object.SetLocalPosition(Vec3{shift, rest.y, rest.z} + offset);
}

void MrecPopupMove::OnHide() {
    const Vec3 position = moveObject->LocalPosition();
    moveObject->SetLocalPosition({0, position.y, position.z});
}

void MrecPopupMove::OnDisable() {
    // The object returns to x = 0 before the base class gives up the rectangle.
    OnHide();
    MrecSlot::OnDisable();
}

void MrecPopupSetActive::MakeRoom() {
    Switch(true);
    for (const Ref<Transform>& object : onObjects)
        Place(*object);
}

// The two lists are kept opposite: `true` shows `onObjects` and hides `offObjects`, and `false`
// reverses both. An object in both lists ends in the state of the second loop.
void MrecPopupSetActive::Switch(bool adShown) {
    for (const Ref<Transform>& object : onObjects)
        object->GetObject().SetActive(adShown);
    for (const Ref<Transform>& object : offObjects)
        object->GetObject().SetActive(!adShown);
}

} // namespace gloomers
