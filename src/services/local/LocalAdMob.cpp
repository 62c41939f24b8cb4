/*
 * Turns AdMob calls into requests to the shared LocalAdServer and hands back ads built by the
 * LocalAdMobAds and LocalAdMobNative factories. Results don't return directly: they are queued
 * with LocalAdServer::Send and reach the game's callbacks on the notice thread.
 */
#include "services/local/LocalAdMob.h"

#include "services/local/LocalAdBox.h"
#include "services/local/LocalAdMobAds.h"
#include "services/local/LocalAdMobNative.h"
#include "services/local/LocalAdServer.h"

#include <fmt/core.h>

#include <array>

namespace gloomers::services::admob {
namespace {

/// In the order of Anchor's values.
constexpr std::array<Vec2, 7> AnchorPoints{{{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}}};

// The inspector lists each setting as yes or no. Passing the same text again replaces the earlier
// value.
void Remember(const std::string& setting, bool value) {
    LocalAdServer::Current().settings[LocalAdMob::Name][setting] = value;
}

} // namespace

// A Point of (10, 20) gives an offset of (10, -20) from the top-left corner, as y grows upwards
// here. An Anchor is used as an index, so AnchorPoints must keep the enum's order; `at` throws for
// a value past its seven entries.
AdFrame LocalAdMob::FrameOf(Vec2 size, Position position) {
    if (const Point* corner = std::get_if<Point>(&position))
        return FrameAtCorner(size, Vec2(corner->x, corner->y));
    return {size, AnchorPoints.at(static_cast<std::size_t>(std::get<Anchor>(position))), {}};
}

void LocalAdMob::Initialize(std::function<void(const InitializationStatus&)> completion) {
    LocalAdServer::Current().Start(Name, [completion](bool success) {
        // When the script makes the start fail, completion is not called at all.
        if (success)
            LocalAdServer::Send(completion, InitializationStatus{{"LocalAdapter", AdapterState::Ready}});
    });
}

void LocalAdMob::OpenAdInspector(std::function<void(const std::optional<Error>&)> closed) {
    // The error goes out at once if no surface opens; otherwise `closed` gets an empty optional
    // when the inspector is closed.
    if (!LocalAdServer::Current().OpenInspector(Name, [closed] { LocalAdServer::Send(closed, std::nullopt); }))
        LocalAdServer::Send(closed, Error{1, "The inspector has no view."});
}

void LocalAdMob::SetLiftoffGdprStatus(bool consent, const std::string& messageVersion) {
    Remember("Liftoff GDPR consent " + messageVersion, consent);
}

void LocalAdMob::SetLiftoffCcpaStatus(bool status) {
    Remember("Liftoff CCPA status", status);
}

void LocalAdMob::SetMintegralConsent(bool consent) {
    Remember("Mintegral consent", consent);
}

template <class T>
void LocalAdMob::LoadAd(const std::string& unitId, LoadCompletion<T> completion,
                        std::function<std::shared_ptr<T>(ResponseInfo)> make) {
    // The number is taken when the load is requested, so the first request is local-1 whatever its
    // outcome.
    const ResponseInfo response{fmt::format("local-{}", ++responseCount)};
    LocalAdServer::Current().Load({Name, unitId}, [=](LoadOutcome outcome) {
        // Fill gives an ad and no error, NoFill a null ad and error 3, and Nothing a null ad with
        // no error. The lambda works on copies because it runs after LoadAd has returned.
        const auto ad = outcome == LoadOutcome::Fill ? make(response) : nullptr;
        const auto error = outcome == LoadOutcome::NoFill ? std::optional(NoFill()) : std::nullopt;
        LocalAdServer::Send(completion, ad, error);
    });
}

void LocalAdMob::LoadFullScreen(FullScreenFormat format, const std::string& unitId,
                                LoadCompletion<FullScreenAd> completion) {
    LoadAd<FullScreenAd>(unitId, std::move(completion), [=](ResponseInfo response) {
        return MakeLocalFullScreenAd(format, unitId, std::move(response));
    });
}

std::shared_ptr<View> LocalAdMob::CreateView(const std::string& unitId, ViewSize size, Position position) {
    return MakeLocalView(unitId, size, position);
}

// The loaded overlay is not on screen yet: Render has to fill its box and Show has to make it
// wanted, in either order.
void LocalAdMob::LoadOverlay(const std::string& unitId, const OverlayOptions&, LoadCompletion<OverlayAd> completion) {
    LoadAd<OverlayAd>(unitId, std::move(completion),
                      [=](ResponseInfo response) { return MakeLocalOverlay(unitId, std::move(response)); });
}

std::shared_ptr<NativeAdLoader> LocalAdMob::CreateNativeLoader(const std::string& unitId, NativeListener listener) {
    return MakeLocalNativeLoader(unitId, std::move(listener));
}

} // namespace gloomers::services::admob
