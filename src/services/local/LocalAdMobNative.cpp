/*
 * Serves a built-in native ad whose parts the game draws itself. The loader asks LocalAdServer for
 * an outcome and sends a new ad on a fill. The game then registers its objects with that ad, and a
 * NativePartWatcher on each one tells the ad when it is seen or tapped.
 */
#include "services/local/LocalAdMobNative.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "services/local/LocalAdMob.h"
#include "services/local/LocalAdServer.h"

#include <utility>

namespace gloomers::services::admob {
namespace {

/// Sits on a registered part, and reports for the ad that registered it last.
class NativePartWatcher final : public Component, public PressHandler {
public:
    // Catches parts that are registered while inactive and shown later. `seen` is still empty if
    // this runs before Register has set it.
    void OnEnable() override {
        if (seen)
            seen();
    }

    void OnPointerClick(const PointerEvent& event) override {
        const RectTransform& rect = RectTransform::Of(GetObject());
        // Contains is given an offset from the rectangle's centre: in a rectangle from 0 to 100, a
        // click at 70 becomes 20.
        if (GetComponent<BoxCollider2D>()->Contains(rect.ScreenToLocal(event.position) - rect.LocalRect().Center()))
            tapped();
    }

    std::function<void()> seen;
    std::function<void()> tapped;
};

class LocalNativeAd final : public NativeAd, public std::enable_shared_from_this<LocalNativeAd> {
public:
    LocalNativeAd(NativeListener::Sender loader, NativeListener listener)
        : loader(std::move(loader)), listener(std::move(listener)) {}

    const NativeContent& Content() const override { return content; }

    bool Register(NativePart, Ref<SceneObject> object) override {
        // The count belongs to the unit id, not to one ad: with 2 scripted, the next two calls for
        // that unit are refused, even if their object is null.
        if (int& refusals = LocalAdServer::Current().script.refusedRegistrations[loader->UnitId()]; refusals > 0) {
            --refusals;
            return false;
        }
        // The watcher tests taps against this collider, so an object without one cannot be
        // registered.
        if (!object || !object->GetComponent<BoxCollider2D>())
            return false;
        auto& watcher = object->GetOrAddComponent<NativePartWatcher>();
        // Assigning replaces the callbacks of an earlier ad on a reused object. Both callbacks
        // share ownership of this ad, so it lives as long as a watcher holds them.
        watcher.seen = [ad = shared_from_this()] { ad->CountImpression(); };
        watcher.tapped = [ad = shared_from_this()] { LocalAdServer::Send(ad->listener.clicked, ad->loader); };
        // An object that is already active gets no further OnEnable for this ad, so it is counted
        // here.
        if (object->IsActiveInHierarchy())
            CountImpression();
        return true;
    }

private:
    void CountImpression() {
        // One impression per ad, however many parts are seen: a visible headline and icon count
        // once together.
        if (!std::exchange(counted, true))
            LocalAdServer::Send(listener.impression, loader);
    }

    NativeListener::Sender loader;
    NativeListener listener;
    bool counted = false;
    NativeContent content{.images = {Texture("sprites/ads/creative")},
                          .icon = Texture("sprites/ads/icon"),
                          .adChoicesLogo = Texture("sprites/ads/choices"),
                          .headline = "Gloom Fizz",
                          .callToAction = "TRY IT",
                          .advertiser = "AdMob test ad",
                          .body = "The soda that grins back.",
                          .price = "Free",
                          .store = "Test store"};
};

class LocalNativeLoader final : public NativeAdLoader, public std::enable_shared_from_this<LocalNativeLoader> {
public:
    LocalNativeLoader(std::string unitId, NativeListener listener)
        : unitId(std::move(unitId)), listener(std::move(listener)) {}

    const std::string& UnitId() const override { return unitId; }

    void Load(const Request& request) override {
        // The callback keeps the loader alive until the outcome arrives. Each fill makes a
        // separate ad, with its own impression count and a copy of the listener as it is then.
        const auto finished = [self = shared_from_this()](LoadOutcome outcome) {
            if (outcome == LoadOutcome::Fill)
                LocalAdServer::Send(self->listener.loaded, self, std::make_shared<LocalNativeAd>(self, self->listener));
            else
                LocalAdServer::Send(self->listener.failed, self, LocalAdMob::NoFill());
        };
        LocalAdServer::Current().Load({LocalAdMob::Name, unitId, request.extras}, finished);
    }

private:
    std::string unitId;
    NativeListener listener;
};

} // namespace

std::shared_ptr<NativeAdLoader> MakeLocalNativeLoader(std::string unitId, NativeListener listener) {
    return std::make_shared<LocalNativeLoader>(std::move(unitId), std::move(listener));
}

} // namespace gloomers::services::admob
