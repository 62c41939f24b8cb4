/*
 * Loads, shows and replaces AdMob overlay ads, holding at most one per unit index. InitUnits
 * requests the first ads; a success is stored in nativeOverlayAds, a failure schedules another
 * attempt, and closing an ad requests its successor. Presence in that map is what IsLoaded
 * reports, so entries must be added and removed together with the ads themselves.
 */
#include "ads/units/admob/AdUnitModuleNativeOverlay_Admob.h"

#include "ads/bridge/AdLog.h"
#include "services/AdMobNative.h"

namespace gloomers::KEVO {

void AdUnitModuleNativeOverlay_Admob::InitUnits(const std::vector<std::string>& unitIDs) {
    for (const int ID : AllIndices(unitIDs))
        Load(ID);
}

void AdUnitModuleNativeOverlay_Admob::DestroyAd(int ID) {
    // The entry leaves the map before the ad is destroyed, so IsLoaded is already false during
    // Destroy. An index without an ad does nothing.
    if (const auto held = nativeOverlayAds.extract(ID))
        held.mapped()->Destroy();
}

void AdUnitModuleNativeOverlay_Admob::Load(int ID) {
    // From here until OnAdLoaded stores the new ad, IsLoaded is false for this index.
    DestroyAd(ID);
    Log::Info("Loading native overlay ad.");
    // The index is captured by value, because the answer can arrive after Load has returned.
    const auto completion = [this, ID](const AdObject& ad, const std::optional<admob::Error>& error) {
        if (error)
            OnAdLoadFailed(ID, *error);
        else if (ad)
            OnAdLoaded(ID, ad);
        else
            Log::Error("Unexpected error: Native Overlay ad load event  fired with null ad and null error.");
    };
    const admob::OverlayOptions options{admob::MediaAspectRatio::Any, admob::Anchor::BottomLeft};
    Sdk().LoadOverlay(UnitId(ID), options, Receive(completion));
}

void AdUnitModuleNativeOverlay_Admob::OnAdLoaded(int ID, const AdObject& ad) {
    Log::Info("Native Overlay ad loaded with response : {}", ad->Response().responseId);
    AdLog::Info("===> Native {} ad loaded.", UnitId(ID));
    Raise(AdUnitEvent::OnLoaded, {ID, AdValue(), ValueOf(placement)});
    ResetFailures(ID);
    ad->Listen({.closed = Receive([this, ID] { OnAdClosed(ID); })});
    // Loads for one index can overlap. If two were requested before either answered, the second
    // arrival destroys the first ad here; plain assignment would drop it without calling Destroy.
    DestroyAd(ID);
    nativeOverlayAds[ID] = ad;
}

void AdUnitModuleNativeOverlay_Admob::OnAdLoadFailed(int ID, const admob::Error& error) {
    Log::Error("Native Overlay ad failed to load an ad  with error: {}", error.ToString());
    AdLog::Error("===> NativeAd {} load Fail! error: {}", UnitId(ID), error.ToString());
    RaiseFor(ID, AdUnitEvent::OnLoadFailed);
    // CountFailure supplies the delay before the next attempt, and a successful load resets the
    // count.
    LoadAfter(ID, CountFailure(ID));
}

void AdUnitModuleNativeOverlay_Admob::OnAdClosed(int ID) {
    AdLog::Info("===> Native {} ad Close.", UnitId(ID));
    Raise(AdUnitEvent::OnClosed, {ID, AdValue(), ValueOf(placement)});
    Load(ID);
}

void AdUnitModuleNativeOverlay_Admob::Show(int ID, const AdCallback& callback, const AdPlacement&) {
    if (!Accept(ID, callback, std::nullopt))
        return;
    RaiseFor(ID, AdUnitEvent::OnPreOpen);
    RenderAd(ID);
    // Needs Accept to have turned away an index without an ad, because operator[] would insert a
    // null entry and this call would dereference it.
    nativeOverlayAds[ID]->Show();
    nativeOverlayAds[ID]->SetTemplatePosition(admob::Anchor::Bottom);
}

void AdUnitModuleNativeOverlay_Admob::RenderAd(int ID) {
    // Checked again because this method is public and can be called without going through Show.
    if (!IsLoaded(ID))
        return;
    Log::Info("Rendering Native Overlay ad.");
    const admob::OverlayStyle style{
        .templateId = "medium",
        .mainBackground = Colors::White,
        .callToAction = {.background = Colors::Green, .text = Colors::White, .fontSize = 9, .bold = true}};
    nativeOverlayAds[ID]->Render(style, admob::Anchor::Bottom);
}

void AdUnitModuleNativeOverlay_Admob::Hide(int ID) {
    // The IsLoaded test also keeps operator[] from adding a null entry, which would then count as
    // loaded. A hidden ad stays in the map.
    if (CheckID(ID) && IsLoaded(ID))
        nativeOverlayAds[ID]->Hide();
}

} // namespace gloomers::KEVO
