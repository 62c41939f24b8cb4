/*
 * Draws AdMob's full-screen ads, views and overlays on local surfaces and reports what happens to
 * them through their AdListener. Full-screen ads hand their steps to LocalAdServer, which opens
 * the surface and calls them back. Views and overlays share BoxedAd, which owns a LocalAdBox:
 * filling it and showing the ad are separate, and the box raises the impression, click and close
 * events that become notices.
 */
#include "services/local/LocalAdMobAds.h"

#include "services/local/LocalAdBox.h"
#include "services/local/LocalAdMob.h"
#include "services/local/LocalAdServer.h"

#include <array>
#include <utility>

namespace gloomers::services::admob {
namespace {

// Indexed by FullScreenFormat's value, as ViewSizes is by ViewSize's, so both must follow the
// order of their enum.
constexpr std::array FullScreenTitles{"AdMob app-open ad", "AdMob interstitial", "AdMob rewarded ad"};
constexpr std::array<Vec2, 3> ViewSizes{BannerSize, {0, 60}, RectangleSize};
constexpr float ExpandedBannerHeight = 220;
constexpr Vec2 SmallOverlaySize{320, 90};
constexpr Vec2 MediumOverlaySize{320, 280};

// Each impression also pays, 1500 micros of a US dollar, and the paid notice is queued second.
void SendImpression(const AdListener& listener) {
    LocalAdServer::Send(listener.impression);
    LocalAdServer::Send(listener.paid, LocalAdMob::Earnings());
}

// Good for one showing. Show marks the ad as spent, and so does Destroy, which leaves an ad that
// is already up alone.
class LocalFullScreenAd final : public FullScreenAd {
public:
    LocalFullScreenAd(FullScreenFormat format, std::string unitId, ResponseInfo response)
        : response(std::move(response)) {
        presentation.title = FullScreenTitles.at(static_cast<std::size_t>(format));
        presentation.detail = std::move(unitId);
        presentation.offersReward = format == FullScreenFormat::Rewarded;
    }

    void Listen(AdListener value) override { listener = std::move(value); }
    void Destroy() override { spent = true; }
    bool CanShow() const override { return !spent; }
    ResponseInfo Response() const override { return response; }

    void Show(std::function<void()> rewardEarned) override {
        // The steps carry copies of the listener and none of them refers to this object, so the
        // game may release the ad while it is on screen. A later Listen does not change who hears
        // about this showing.
        const FullScreenSteps steps{
            .failed =
                [to = listener] {
                    LocalAdServer::Send(to.showFailed, Error{1, "The ad could not be shown."});
                },
            .displayed =
                [to = listener] {
                    LocalAdServer::Send(to.opened);
                    SendImpression(to);
                },
            .clicked = [to = listener] { LocalAdServer::Send(to.clicked); },
            .rewarded = [rewardEarned] { LocalAdServer::Send(rewardEarned); },
            .closed = [to = listener] { LocalAdServer::Send(to.closed); },
        };
        // A second Show, or one after Destroy, reports showFailed and opens nothing.
        if (std::exchange(spent, true))
            steps.failed();
        else
            LocalAdServer::Current().ShowFullScreen(presentation, steps);
    }

private:
    ResponseInfo response;
    AdPresentation presentation;
    AdListener listener;
    bool spent = false;
};

/// What views and overlays share.
template <class Interface>
class BoxedAd : public Interface {
public:
    BoxedAd(std::string title, std::string unitId)
        : box(std::make_shared<LocalAdBox>(std::move(title), std::move(unitId))) {
        // The box's handlers read `listener` when the event comes, so Listen may be called after
        // construction and takes effect at once.
        box->impression.Add([this] { SendImpression(listener); });
        box->clicked.Add([this] { LocalAdServer::Send(listener.clicked); });
    }

    void Listen(AdListener value) override { listener = std::move(value); }
    void Show() override { box->SetWanted(true); }
    void Hide() override { box->SetWanted(false); }
    // Emptying the box closes its surface. The flag stays set, so that a load still under way or a
    // later Render cannot fill the box again.
    void Destroy() override {
        destroyed = true;
        box->Empty();
    }

protected:
    // Refresh applies the new frame at once if the box is on screen; otherwise the frame waits in
    // the presentation for the next opening.
    void Place(Vec2 size, Position position) {
        box->presentation.frame = LocalAdMob::FrameOf(size, position);
        box->Refresh();
    }

    std::shared_ptr<LocalAdBox> box;
    AdListener listener;
    bool destroyed = false;
};

// A banner or rectangle that can open expanded. `presentation.closable` doubles as the record of
// whether it is expanded now.
class LocalView final : public BoxedAd<View>, public std::enable_shared_from_this<LocalView> {
public:
    LocalView(std::string unitId, ViewSize size, Position position)
        : BoxedAd(size == ViewSize::MediumRectangle ? "AdMob rectangle" : "AdMob banner", std::move(unitId)),
          size(ViewSizes.at(static_cast<std::size_t>(size))), position(position) {
        // Only an expanded view counts as opened when it is first seen; the matching closed notice
        // comes from its close button.
        box->impression.Add([this] {
            if (box->presentation.closable)
                LocalAdServer::Send(listener.opened);
        });
        box->closePressed.Add([this] {
            // Closing shrinks the view back to its normal size. It stays filled and on screen.
            SetExpanded(false);
            LocalAdServer::Send(listener.closed);
        });
    }

    bool IsDestroyed() const override { return destroyed; }

    void MoveTo(Position value) override {
        position = value;
        // Passing the current state keeps an expanded view expanded while it moves.
        SetExpanded(box->presentation.closable);
    }

    // The callback holds the view through shared_from_this, so the view must be owned by a
    // shared_ptr, and it lives at least until the load ends.
    void Load(const Request& request) override {
        const bool collapsible = request.extras.contains("collapsible");
        LocalAdServer::Current().Load(
            {LocalAdMob::Name, box->presentation.detail, request.extras},
            [self = shared_from_this(), collapsible](LoadOutcome outcome) { self->Finish(outcome, collapsible); });
    }

private:
    void Finish(LoadOutcome outcome, bool collapsible) {
        // A view destroyed while loading sends neither loaded nor loadFailed.
        if (destroyed)
            return;
        // Nothing is reported as no fill here, just like NoFill.
        if (outcome != LoadOutcome::Fill) {
            LocalAdServer::Send(listener.loadFailed, LocalAdMob::NoFill());
            return;
        }
        LocalAdServer::Send(listener.loaded);
        // This must come before Fill, which may show the ad and raise its impression at once; the
        // handler for that reads `closable`.
        SetExpanded(collapsible);
        box->Fill();
    }

    // Only the height changes: a 320 by 50 banner becomes 320 by 220, and returns to 50 when
    // collapsed.
    void SetExpanded(bool expanded) {
        box->presentation.closable = expanded;
        Place({size.x, expanded ? ExpandedBannerHeight : size.y}, position);
    }

    Vec2 size;
    Position position;
};

class LocalOverlay final : public BoxedAd<OverlayAd> {
public:
    LocalOverlay(std::string unitId, ResponseInfo response)
        : BoxedAd("AdMob native overlay", std::move(unitId)), response(std::move(response)) {
        box->presentation.closable = true;
        // Closing hides the overlay but leaves it filled, so Show brings it back without a second
        // impression.
        box->closePressed.Add([this] {
            Hide();
            LocalAdServer::Send(listener.closed);
        });
    }

    ResponseInfo Response() const override { return response; }
    void SetTemplatePosition(Anchor anchor) override { Place(box->presentation.frame.size, anchor); }

    void Render(const OverlayStyle& style, Anchor anchor) override {
        box->presentation.background = style.mainBackground;
        box->presentation.buttonColor = style.callToAction.background;
        box->presentation.buttonTextColor = style.callToAction.text;
        Place(style.templateId == "small" ? SmallOverlaySize : MediumOverlaySize, anchor);
        // Rendering a filled overlay again restyles it through Place and counts no new impression.
        // A destroyed one stays empty.
        if (!destroyed && !box->IsFilled())
            box->Fill();
    }

private:
    ResponseInfo response;
};

} // namespace

std::shared_ptr<FullScreenAd> MakeLocalFullScreenAd(FullScreenFormat format, std::string unitId,
                                                    ResponseInfo response) {
    return std::make_shared<LocalFullScreenAd>(format, std::move(unitId), std::move(response));
}

std::shared_ptr<View> MakeLocalView(std::string unitId, ViewSize size, Position position) {
    return std::make_shared<LocalView>(std::move(unitId), size, position);
}

std::shared_ptr<OverlayAd> MakeLocalOverlay(std::string unitId, ResponseInfo response) {
    return std::make_shared<LocalOverlay>(std::move(unitId), std::move(response));
}

} // namespace gloomers::services::admob
