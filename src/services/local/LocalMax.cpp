/*
 * Plays the part of the MAX SDK with test ads from LocalAdServer. Load asks the server for a fill
 * and marks the unit ready; Show then either spends a ready full-screen ad or makes the box of a
 * banner or rectangle wanted. State is kept per pair of format and unit id, so one id used with
 * two formats is two separate ads. A box must be created before it is shown, hidden or restyled,
 * because BoxOf throws without one.
 */
#include "services/local/LocalMax.h"

#include "engine/platform/Screen.h"
#include "services/local/LocalAdServer.h"

#include <stdexcept>

namespace gloomers::services::max {
namespace {

constexpr float PointsPerInch = 160;
constexpr const char* MediatedNetwork = "LocalNetwork";

// In the order of Format's and of Position's values.
constexpr std::array FormatNames{"APPOPEN", "INTER", "REWARDED", "BANNER", "MREC"};
constexpr std::array Titles{"MAX app-open ad", "MAX interstitial", "MAX rewarded ad", "MAX banner", "MAX rectangle"};
constexpr std::array<Vec2, 9> AnchorPoints{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

// Imitates a waterfall in which the one mediated network was asked and had nothing, so that code
// reading the waterfall has an entry to work on.
ErrorInfo NoFill() {
    return {"NoFill", "No fill.", Waterfall{"Default", "Control", {{MediatedNetwork, "FailedToLoad", "No fill."}}}};
}

void Remember(const char* setting, bool value) {
    LocalAdServer::Current().settings[LocalMax::Name][setting] = value;
}

} // namespace

void LocalMax::SetVerboseLogging(bool verbose) {
    Remember("Verbose logging", verbose);
}

void LocalMax::SetHasUserConsent(bool consent) {
    Remember("User consent", consent);
}

void LocalMax::SetDoNotSell(bool doNotSell) {
    Remember("Do not sell", doNotSell);
}

// The SDK key is ignored. After a failed start onInitialized is not sent; IsInitialized staying
// false is the only sign of it.
void LocalMax::Initialize(const std::string&, std::function<void()> onInitialized) {
    LocalAdServer::Current().Start(Name, [this, onInitialized](bool success) {
        initialized = success;
        if (success)
            LocalAdServer::Send(onInitialized);
    });
}

void LocalMax::ShowMediationDebugger() {
    LocalAdServer::Current().OpenInspector(Name, {});
}

void LocalMax::Listen(Format format, Listener listener) {
    listeners[format] = std::move(listener);
}

// The member pointer picks which callback of the format's listener to send, so all notices that
// carry an AdInfo are built in one place. Failures carry an ErrorInfo instead and are sent
// directly.
void LocalMax::Notify(const Key& key, Listener::Notice Listener::*notice) {
    const auto& [format, unitId] = key;
    const char* const formatName = FormatNames.at(static_cast<std::size_t>(format));
    LocalAdServer::Send(listeners[format].*notice, unitId,
                        AdInfo{unitId, formatName, MediatedNetwork, DollarsPerImpression});
}

void LocalMax::Load(Format format, const std::string& unitId) {
    LocalAdServer::Current().Load({Name, unitId}, [this, key = Key{format, unitId}](LoadOutcome outcome) {
        FinishLoad(key, outcome == LoadOutcome::Fill);
    });
}

// A failed load leaves ready untouched, so an ad filled earlier can still be shown. A filled one
// also fills the unit's box, if it has one, which is how a refresh reaches a banner that is
// already placed.
void LocalMax::FinishLoad(const Key& key, bool filled) {
    if (!filled) {
        LocalAdServer::Send(listeners[key.first].loadFailed, key.second, NoFill());
        return;
    }
    Unit& unit = units[key];
    unit.ready = true;
    Notify(key, &Listener::loaded);
    if (unit.box)
        unit.box->Fill();
}

bool LocalMax::IsReady(Format format, const std::string& unitId) const {
    const auto unit = units.find({format, unitId});
    return unit != units.end() && unit->second.ready;
}

void LocalMax::Show(Format format, const std::string& unitId) {
    if (format == Format::Banner || format == Format::MRec)
        BoxOf({format, unitId}).SetWanted(true);
    else
        ShowFullScreen({format, unitId});
}

// Translates the server's steps into MAX notices. The steps capture the key by value, since they
// run after this call has returned.
void LocalMax::ShowFullScreen(const Key& key) {
    const FullScreenSteps steps{
        .failed =
            [this, key] {
                const ErrorInfo error{"DisplayFailed", "The ad could not be shown.", std::nullopt};
                LocalAdServer::Send(listeners[key.first].displayFailed, key.second, error);
            },
        .displayed =
            [this, key] {
                // Revenue is reported once per showing, straight after the display notice, and
                // does not wait for the ad to be closed.
                Notify(key, &Listener::displayed);
                Notify(key, &Listener::revenuePaid);
            },
        .clicked = [this, key] { Notify(key, &Listener::clicked); },
        .rewarded = [this, key] { units[key].rewarded = true; },
        .closed = [this, key] { NotifyHidden(key); },
    };
    AdPresentation presentation;
    presentation.title = Titles.at(static_cast<std::size_t>(key.first));
    presentation.detail = key.second;
    presentation.offersReward = key.first == Format::Rewarded;
    // Showing spends the ad: ready is cleared before the server is asked. A second Show without a
    // new Load therefore finds false and ends in displayFailed.
    if (std::exchange(units[key].ready, false))
        LocalAdServer::Current().ShowFullScreen(presentation, steps);
    else
        steps.failed();
}

// The reward goes out when the ad closes, not when it is earned. Without a delay the order is
// rewardReceived, then hidden; with lateRewardSeconds at 2, hidden comes first and the reward
// about two seconds later, so listeners must cope with both. Clearing rewarded keeps the next ad
// from paying out again.
void LocalMax::NotifyHidden(const Key& key) {
    if (std::exchange(units[key].rewarded, false)) {
        const auto reward = [this, key] { Notify(key, &Listener::rewardReceived); };
        if (const float delay = LocalAdServer::Current().script.lateRewardSeconds; delay > 0)
            LocalAdServer::After(delay, reward);
        else
            reward();
    }
    Notify(key, &Listener::hidden);
}

void LocalMax::CreateView(Format format, const std::string& unitId, Position position) {
    const auto index = static_cast<std::size_t>(position);
    // A position outside the table falls back to the bottom centre; a negative one becomes a huge
    // index in the cast and is caught by the same test.
    const Vec2& anchor = AnchorPoints[index < AnchorPoints.size() ? index : std::size_t(Position::BottomCenter)];
    PlaceBox({format, unitId}, {format == Format::Banner ? BannerSize : RectangleSize, anchor, {}});
}

void LocalMax::CreateMRecAt(const std::string& unitId, float x, float y) {
    PlaceBox({Format::MRec, unitId}, FrameAtCorner(RectangleSize, {x, y}));
}

void LocalMax::PlaceBox(const Key& key, const AdFrame& frame) {
    std::shared_ptr<LocalAdBox>& box = units[key].box;
    // Creating a view again for the same unit only moves its box. Adding the handlers a second
    // time would report each impression and click twice.
    if (!box) {
        box = std::make_shared<LocalAdBox>(Titles.at(static_cast<std::size_t>(key.first)), key.second);
        box->impression.Add([this, key] { Notify(key, &Listener::revenuePaid); });
        box->clicked.Add([this, key] { Notify(key, &Listener::clicked); });
    }
    box->presentation.frame = frame;
    box->Refresh();
}

LocalAdBox& LocalMax::BoxOf(const Key& key) {
    const std::shared_ptr<LocalAdBox>& box = units[key].box;
    if (!box)
        throw std::logic_error("MAX has no view for the unit \"" + key.second + "\"");
    return *box;
}

void LocalMax::Hide(Format format, const std::string& unitId) {
    BoxOf({format, unitId}).SetWanted(false);
}

void LocalMax::SetAutoRefresh(Format format, const std::string& unitId, bool refresh) {
    const Key key{format, unitId};
    units[key].autoRefresh = refresh;
    ScheduleRefresh(key);
}

// Keeps at most one timer per unit. Switching refresh off and on again within the 30 seconds finds
// refreshScheduled still set and starts no second timer; once refresh stays off, the pending timer
// runs out and is not renewed.
void LocalMax::ScheduleRefresh(const Key& key) {
    Unit& unit = units[key];
    if (!unit.autoRefresh || std::exchange(unit.refreshScheduled, true))
        return;
    // The reference to the unit stays valid because a std::map does not move its elements and
    // units are not erased. A box that is off screen skips its load but keeps the timer going.
    LocalAdServer::After(AutoRefreshSeconds, [this, key, &unit] {
        unit.refreshScheduled = false;
        if (unit.autoRefresh && BoxOf(key).IsOnScreen())
            Load(key.first, key.second);
        ScheduleRefresh(key);
    });
}

void LocalMax::SetBannerBackground(const std::string& unitId, std::array<float, 4> rgba) {
    LocalAdBox& box = BoxOf({Format::Banner, unitId});
    box.presentation.background = Color{rgba[0], rgba[1], rgba[2], rgba[3]};
    box.Refresh();
}

void LocalMax::SetBannerWidth(const std::string& unitId, float width) {
    LocalAdBox& box = BoxOf({Format::Banner, unitId});
    // Only the width changes. Placing the banner again replaces the whole frame, so the width has
    // to be set after CreateView.
    box.presentation.frame.size.x = width;
    box.Refresh();
}

// Pixels per point: a screen of 320 dpi gives 2.
float LocalMax::ScreenDensity() const {
    return Screen::Current().dpi / PointsPerInch;
}

} // namespace gloomers::services::max
