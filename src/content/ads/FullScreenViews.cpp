/*
 * Builds one full-screen ad page and registers it under four template paths. The templates differ
 * in whether a reward is offered, and the one for the local networks adds a `FullScreenSurface`,
 * which turns presses into events and a presentation into text. `FullScreenFooter` decides which
 * of the two big buttons shows. Continue works by pressing the close button, so both ways out run
 * the same handlers.
 */
#include "content/ads/AdViewParts.h"
#include "content/hud/HudControls.h"
#include "engine/scene/GameTimeHold.h"
#include "engine/scene/Template.h"
#include "engine/ui/StandInFingers.h"
#include "services/local/AdSurface.h"

namespace gloomers::AdViews {
namespace {

/// The big button at the bottom: first "Reward", where there is one to claim, and then "Continue", which closes.
class FullScreenFooter final : public Component {
public:
    // Starts over at each showing: a page whose reward was claimed earlier offers it again.
    void OnEnable() override { Offer(offersReward); }

    // Swaps the two buttons, which share one place, so exactly one of them is active afterwards.
    // `offersReward` is not changed, and the next OnEnable goes back to it.
    void Offer(bool unclaimed) {
        reward->GetObject().SetActive(unclaimed);
        proceed->GetObject().SetActive(!unclaimed);
    }

    bool offersReward = false;
    Ref<Button> reward;
    Ref<Button> proceed;
};

// References into a page that has just been built, for the caller to wire up at once. Anything
// that outlives the call keeps Refs instead.
struct FullScreenParts {
    Text& description;
    Button& close;
    Image& creative;
    FullScreenFooter& footer;
};

FullScreenFooter& AddFooter(SceneObject& page, Button& close) {
    const Placement place = Placement::At(Anchor::Bottom, {0, 70}, {620, 150});
    auto& footer = page.AddComponent<FullScreenFooter>();
    footer.reward = Kit::TextButton(page, "Reward", place, "CLAIM REWARD", Palette::Orange, "gift");
    footer.proceed = Kit::TextButton(page, "Continue", place, "CONTINUE", Palette::Green, "play");
    Kit::Pulse(*footer.reward, 0.04f);
    // Claiming does not leave the page. It brings up Continue, and the player closes the ad from
    // there.
    footer.reward->onClick.Add(&footer, [&footer] { footer.Offer(false); });
    // Whoever listens to the close button hears Continue too, so the footer needs no closing event
    // of its own.
    footer.proceed->onClick.Add(&close, &Button::Press);
    return footer;
}

/// Without a touchscreen, Enter presses the big button and Escape the close button, as on the game's own popups, and
/// each is marked with its key.
void AddKeys(SceneObject& root, Button& close, const FullScreenFooter& footer) {
    auto& keys = root.AddComponent<StandInFingers>();
    // The two big buttons are never shown together.
    for (const Ref<Button>& main : {footer.reward, footer.proceed})
        BindKeys(keys, *main, {Control::Enter, Control::PadSouth}, "ENTER");
    BindKeys(keys, close, {Control::Escape, Control::PadEast}, "ESC");
}

FullScreenParts BuildFullScreen(SceneObject& root) {
    MakeOverlay(root, FullScreenOrder);
    root.AddComponent<GameTimeHold>(); // As a phone suspends the game behind an ad.
    SceneObject& page = Kit::Backdrop(root, "FullScreenAd", Palette::Purple, {0.35f, 0.35f, 0.6f}).GetObject();
    Kit::Rays(page, Placement::Centered({0, 110}, Vec2(1300)), Palette::White.WithAlpha(0.25f));

    // Made ahead of the headline, slogan and badge, although it sits in a corner, because the
    // first text counts as the description. Moving another label above this line would change
    // which one that is.
    Text& description = Kit::Paragraph(page, "Description", Placement::At(Anchor::BottomLeft, {70, 70}, {540, 130}), "",
                                       30, Palette::Mist);
    description.style.alignment = Anchor::BottomLeft;
    // Has to come before the footer, both to remain the first button and because Continue is bound
    // to it.
    Button& close =
        Kit::IconButton(page, "Close", Placement::At(Anchor::TopRight, {-70, -50}, Vec2(130)), "close", Palette::Red);
    FullScreenFooter& footer = AddFooter(page, close);

    // The frame's lower edge lies at 170 - 274 = -104 and the headline's upper edge at -175 + 55 =
    // -120, so 16 units separate them.
    Image& frame = Kit::Panel(page, "Frame", Placement::Centered({0, 170}, {1000, 548}), Palette::Cream);
    frame.shape.cornerRadius = 52;
    Kit::PopIn(frame);
    Image& creative = AddCreative(frame, Placement::Fill(20, 28, 20, 20));
    Kit::Label(page, "Headline", Placement::Centered({0, -175}, {1200, 110}), "GLOOM FIZZ", 100, Palette::Yellow);
    Kit::Label(page, "Slogan", Placement::Centered({0, -262}, {1200, 60}), "The soda that grins back.", 44);
    AddTestBadge(page, Placement::At(Anchor::TopLeft, {70, -70}, {270, 84}));
    AddKeys(root, close, footer);
    return {description, close, creative, footer};
}

/// A full-screen ad of one of the three local networks.
class FullScreenSurface final : public services::AdSurface {
public:
    // Closing, claiming and tapping the picture become `closed`, `accepted` and `clicked`. A
    // claimed reward therefore gives `accepted` first and `closed` later, when the player
    // continues. The picture becomes a button here, so it is this surface that makes it tappable.
    explicit FullScreenSurface(const FullScreenParts& parts) : description(parts.description), footer(parts.footer) {
        parts.close.onClick.Add(this, [this] { closed.Raise(); });
        footer->reward->onClick.Add(this, [this] { accepted.Raise(); });
        Kit::MakeButton(parts.creative).onClick.Add(this, [this] { clicked.Raise(); });
    }

    // A title "Demo" with the detail "42" reads "Demo", then "ID: 42" on the line below.
    void Present(const services::AdPresentation& presentation) override {
        description->text = presentation.title + "\nID: " + presentation.detail;
        footer->Offer(presentation.offersReward);
    }

private:
    Ref<Text> description;
    Ref<FullScreenFooter> footer;
};

} // namespace

void RegisterFullScreenViews() {
    Templates::Register("AD/Aoa", BuildFullScreen);
    Templates::Register("AD/Interstitial", BuildFullScreen);
    // Sets the flag instead of calling `Offer`, so the reward comes back whenever the page is
    // enabled.
    Templates::Register("AD/Rewarded", [](SceneObject& root) { BuildFullScreen(root).footer.offersReward = true; });
    Templates::Register(services::AdSurface::FullScreenPath,
                        [](SceneObject& root) { root.AddComponent<FullScreenSurface>(BuildFullScreen(root)); });
}

} // namespace gloomers::AdViews
