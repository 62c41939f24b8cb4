/*
 * Loads AdMob native ads and draws them into the game's own views. InitUnits creates a hidden view
 * and a loader for each AdMob unit; when the loader answers, HandleAdLoaded finds its index,
 * stores the ad and has Fill draw and register the parts. Show then activates the prepared view,
 * and may schedule a refresh that Hide cancels. Loaders, ads and views sit in separate maps keyed
 * by the same unit index, and the view must exist before its ad arrives.
 */
#include "ads/units/admob/AdUnitModuleNative_Admob.h"

#include "ads/native/AdNativeObject_UI.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace gloomers::KEVO {
namespace {

using Ad::Native::AdNativeObject_UI;
using admob::NativePart;

/// Draws the parts one by one, and stops at the first that the network refuses.
bool Fill(AdNativeObject_UI& view, admob::NativeAd& ad) {
    // A null object skips the registration and counts as accepted, so a view that yields no object
    // for a part can still be filled.
    const auto add = [&ad](NativePart part, const Ref<SceneObject>& object, std::string_view failure) {
        const bool accepted = !object || ad.Register(part, object);
        if (!accepted)
            AdLog::Error("===> Native Ad register {}<====", failure);
        return accepted;
    };
    const admob::NativeContent& content = ad.Content();
    // The price is set before the network can judge it, so a refusal has to clear it again.
    const auto addPrice = [&] {
        const bool accepted = add(NativePart::Price, view.SetPrice(content.price), "price text error!");
        if (!accepted)
            view.SetPrice(std::nullopt);
        return accepted;
    };

    // Images stand outside the chain below: a refused image neither stops the drawing nor makes
    // Fill fail.
    for (const Ref<SceneObject>& image : view.setAdBG(content.images))
        ad.Register(NativePart::Image, image);
    // The && chain sets the order and the stopping point. Each setter runs just before its part is
    // registered, so if the headline is refused, the body is never set. An absent or empty call to
    // action is skipped and counts as accepted.
    return add(NativePart::Icon, view.SetIconTexture(content.icon), "adIcon error ") &&
           add(NativePart::Headline, view.SetHeadlineText(content.headline), "adHeadline error ") &&
           add(NativePart::AdChoicesLogo, view.SetAdChoicesLogoTexture(content.adChoicesLogo), "adChoiceIcon error ") &&
           (content.callToAction.value_or("").empty() ||
            add(NativePart::CallToAction, view.SetCallToActionText(content.callToAction), "CTA error ")) &&
           add(NativePart::Advertiser, view.SetAdvertiserText(content.advertiser), "advertise text error!") &&
           add(NativePart::Body, view.SetBodyText(content.body), "body text error!") && addPrice() &&
           add(NativePart::Store, view.SetStore(content.store), "store text error!");
}

} // namespace

void AdUnitModuleNative_Admob::InitUnits(const std::vector<std::string>& unitIDs) {
    for (const int ID : AllIndices(unitIDs)) {
        // Units of other networks get no view or loader, so the maps may have gaps. With an AdMob,
        // a Pangle and an AdMob unit, just the first and third have entries.
        if (Unit(ID).network != AD_NETWORK::Admob)
            continue;
        // The view comes before the load, because filling it uses nativeObjects.at, which throws
        // for a missing index.
        CreateNativeAd(ID, Templates::Get(Unit(ID).Prefab.empty() ? "AD/AdNative" : Unit(ID).Prefab));
        Load(ID);
    }
}

void AdUnitModuleNative_Admob::Load(int ID) {
    // Replacing the loader also retires the earlier request: its late answer no longer matches an
    // entry and HandleAdLoaded drops it.
    nativeADLoader[ID] = RequestNativeAd(UnitId(ID));
}

AdUnitModuleNative_Admob::Loader AdUnitModuleNative_Admob::RequestNativeAd(const std::string& unitId) {
    using Self = AdUnitModuleNative_Admob;
    const admob::NativeListener listener{
        .loaded = Receive(std::bind_front(&Self::HandleAdLoaded, this)),
        .failed = Receive(std::bind_front(&Self::HandleAdFailedToLoad, this)),
        .impression = Receive([](const Loader&) { AdLog::Info("===> Handle ad native impression! "); }),
        .clicked = Receive(std::bind_front(&Self::HandleAdClicked, this)),
    };
    Loader loader = Sdk().CreateNativeLoader(unitId, listener);
    loader->Load({});
    AdLog::Info("===>Start load Native {} <====", unitId);
    return loader;
}

// Matches the loader object itself, not its unit ID. Two indices that share a unit ID therefore
// stay apart, and an answer from a replaced loader is ignored.
void AdUnitModuleNative_Admob::HandleAdLoaded(const Loader& sender, const std::shared_ptr<admob::NativeAd>& ad) {
    AdLog::Info("===> Native ad loaded.");
    const auto request =
        std::ranges::find_if(nativeADLoader, [&](const auto& entry) { return entry.second == sender; });
    if (request == nativeADLoader.end()) {
        AdLog::Info("Can not find Adloader");
        AdLog::Error("===> HandleAdLoaded cant find ID _{}_ from sender", sender->UnitId());
        return;
    }
    const int ID = request->first;
    // Also requires the index to still have the unit ID that the loader was created with.
    if (sender->UnitId() != UnitId(ID)) {
        AdLog::Error("===> adloaderID {} doesnt == senderID {}", request->second->UnitId(), sender->UnitId());
        return;
    }

    // Stored first, because CreateNativeAd reads the ad back from this map.
    nativeAds[ID] = ad;
    Raise(AdUnitEvent::OnLoaded, {ID, AdValue(), ValueOf(placement)});
    // A refused part leads to a new request at once; the counted delay is for loads that fail.
    if (CreateNativeAd(ID))
        AdLog::Info("===> Native {} create object success!.", UnitId(ID));
    else
        Load(ID);
}

void AdUnitModuleNative_Admob::HandleAdFailedToLoad(const Loader& sender, const admob::Error& error) {
    AdLog::Error("===> NativeAd load Fail! error: {}", error.message);
    // Looks up by unit ID, and a negative result means that the ID is unknown, so it must be
    // tested before the index is used.
    const int ID = IndexOf(sender->UnitId());
    if (ID < 0) {
        AdLog::Error("===> HandleAdFailedToLoad cant find ID _{}_ from sender", sender->UnitId());
        return;
    }
    RaiseFor(ID, AdUnitEvent::OnLoadFailed);
    LoadAfter(ID, CountFailure(ID));
}

void AdUnitModuleNative_Admob::HandleAdClicked(const Loader& sender) {
    AdLog::Info("===> Handle ad native clicked! ");
    const int ID = IndexOf(sender->UnitId());
    InvokeCallback(ID, AdUnitState::Click);
    RaiseFor(ID, AdUnitEvent::OnClick);
}

// Needs both the view and the ad for this index, since at throws if either is missing. False means
// that the network refused a part.
bool AdUnitModuleNative_Admob::CreateNativeAd(int ID) {
    AdLog::Info("===>set object native {} <===", ID);
    return Fill(*nativeObjects.at(ID), *nativeAds.at(ID));
}

// Puts a new view in place of any old one, whose object is destroyed first. It returns the whole
// map, not just the new view.
const DictNativeObject& AdUnitModuleNative_Admob::CreateNativeAd(int ID, const Template& view) {
    if (const auto& replaced = nativeObjects[ID])
        Destroy(replaced->GetObject());
    SceneObject& object = view.Instantiate(&GetTransform());
    // Stays inactive until Show, so that a view without its ad is not seen.
    object.SetActive(false);
    // The template must carry an AdNativeObject_UI, because the result is dereferenced without a
    // test.
    nativeObjects[ID] = *object.GetComponent<AdNativeObject_UI>();
    // An ad that is already loaded is drawn into the new view right away; otherwise HandleAdLoaded
    // does it on arrival.
    if (IsLoaded(ID))
        CreateNativeAd(ID);
    return nativeObjects;
}

void AdUnitModuleNative_Admob::Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) {
    if (!Accept(ID, callback, requestPlacement))
        return;
    RaiseFor(ID, AdUnitEvent::OnPreOpen);
    nativeObjects.at(ID)->GetObject().SetActive(true);
    InvokeCallback(ID, AdUnitState::Open);
    // No period, zero or a negative one means no refresh. Otherwise a load is scheduled while the
    // view is showing, and its handle is kept so that Hide can stop it.
    if (const float period = RefreshTime(ID).value_or(0); period > 0)
        refreshCapping = LoadAfter(ID, period);
}

// Does nothing if the view was never created or its reference is null.
void AdUnitModuleNative_Admob::Hide(int ID) {
    const auto view = nativeObjects.find(ID);
    if (view == nativeObjects.end() || !view->second)
        return;
    view->second->GetObject().SetActive(false);
    // Takes the view back under this module, in case it was moved to another parent for showing,
    // and keeps its local pose.
    view->second->GetTransform().SetParent(&GetTransform(), Keep::LocalPose);
    // Without this, the pending refresh would request an ad for a hidden view.
    StopRoutine(refreshCapping);
}

} // namespace gloomers::KEVO
