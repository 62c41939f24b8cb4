/*
 * Builds the popup that follows a death, with three ways to go on in return for an ad and a row of
 * plain exits. AddDeathScreen makes the popup and puts UIKilledCanvas on its root, then AddOffers
 * and AddExits fill that component's references and send their buttons' clicks to it. The offers
 * and the "no thanks" button start hidden. The other exits follow that button, so showing it is
 * enough to bring up the whole row.
 */
#include "content/hud/HudParts.h"
#include "content/ui/KitControls.h"
#include "screens/match/UIController.h"
#include "screens/match/UIKilledCanvas.h"

namespace gloomers::HudParts {
namespace {

struct Offer {
    const char* name;
    Sprite picture;
    const char* pitch;
    const char* buttonText;
};

/// Returns the offer's picture, whose parent is the whole offer, hidden.
Image& AddOffer(const Context& context, Kit::Host card, const Offer& offer, std::function<void()> accept) {
    // Every offer fills the same part of the card and is bound to the same keys, so no two of them
    // should be shown at once.
    SceneObject& root = Kit::Hide(Kit::Node(card, offer.name, Placement::Fill(40, 200, 40, 150)));
    Kit::Well(root, "Well", Placement::Fill());
    Kit::Rays(root, Placement::Around(Anchor::Left, {250, 0}, Vec2(440)));
    Image& picture =
        Kit::Picture(root, "Picture", Placement::Around(Anchor::Left, {250, 0}, {420, 300}), offer.picture);
    Kit::Pulse(picture);
    Kit::Paragraph(root, "Pitch", Placement::At(Anchor::TopRight, {-36, -30}, {480, 190}), offer.pitch, 46);

    Button& button = Kit::TextButton(root, "Accept", Placement::At(Anchor::BottomRight, {-46, 44}, {460, 140}),
                                     offer.buttonText, Palette::Green, "ad");
    button.onClick.Add(&context.hud, std::move(accept));
    BindKeys(context.keys, button, {Control::Enter, Control::PadNorth}, "ENTER");
    // The picture is returned instead of the root because one caller needs the image itself; the
    // root can be reached from it.
    return picture;
}

void AddOffers(const Context& context, Kit::Host card, UIKilledCanvas& screen) {
    // Goes one step up from the picture to the offer's root. It relies on AddOffer making the
    // picture a direct child of that root: with a node between them, only that node would be shown
    // and the rest of the offer would stay hidden.
    const auto wholeOf = [](const Image& picture) { return Ref(picture.GetTransform().Parent()->GetObject()); };
    screen.gunContent = wholeOf(AddOffer(
        context, card,
        {"GunOffer", Sprite("sprites/guns/Gatling"), "Come back with a <color=#ffcd2e>heavy gun!</color>", "RESPAWN"},
        [&screen] { screen.RespawnAndReward(UIKilledCanvas::GunRespawn); }));
    // This offer is made with an empty sprite, so the image is kept in gBotImg, where a picture
    // can be set later. The other two have fixed pictures and keep only their roots.
    screen.gBotImg = AddOffer(context, card,
                              {"GloomerOffer", {}, "Your gloomer wants <color=#ffcd2e>another go!</color>", "RESPAWN"},
                              [&screen] { screen.RespawnAndReward(UIKilledCanvas::GloomerRespawn); });
    screen.gBotContent = wholeOf(*screen.gBotImg);
    screen.reviveContent = wholeOf(AddOffer(context, card,
                                            {"ReviveOffer", Kit::IconSprite("heart_red"),
                                             "Get back up and <color=#ffcd2e>keep your progress!</color>", "REVIVE"},
                                            [&screen] { screen.OnRevive(); }));
}

/// The ways on without an offer. They all appear with the "no thanks" button.
void AddExits(const Context& context, Kit::Host card, UIKilledCanvas& screen) {
    const bool survival = context.mod == GameMod::Survival;
    auto& row = Kit::Row(card, "Exits", Placement::At(Anchor::Bottom, {0, 48}, {1040, 120}), 20);
    // The row is 1040 wide. A Survival match has three exits, which take 3 x 333 + 2 x 20 = 1039;
    // other matches have two, which take 2 x 420 + 20 = 860. The smaller font goes with the
    // narrower buttons.
    const Placement place = Placement::Centered({}, {survival ? 333 : 420, 120});
    const float fontSize = survival ? 34 : 46;

    Button& home = Kit::TextButton(row, "NoThanks", place, "NO THANKS", Palette::Grey, "home", fontSize);
    home.onClick.Add(&screen, &UIKilledCanvas::HandlerBackToMenu);
    BindKeys(context.keys, home, {Control::Escape, Control::PadEast}, "ESC");
    // Hidden before the other exits are made, so ShowWith finds it inactive and starts them hidden
    // as well.
    Kit::PopIn(Kit::Hide(home));
    screen.noThanksButton = home;

    // Captures by reference, which is fine for a helper called only inside this function. The
    // handlers that it registers through ShowWith hold the objects and not these locals.
    const auto addWayOn = [&](const char* name, const char* text, const char* icon) -> Button& {
        Button& button = Kit::TextButton(row, name, place, text, Palette::Blue, icon, fontSize);
        Kit::PopIn(button);
        ShowWith(home, button);
        return button;
    };
    Button& restart = addWayOn("Restart", "RESTART", "restart");
    restart.onClick.Add(&screen, &UIKilledCanvas::HandlerRestart);
    BindKeys(context.keys, restart, {Control::R, Control::PadWest}, "R");
    if (survival) {
        Button& playOn = addWayOn("PlayOn", "PLAY ON\nUNARMED", "play");
        playOn.onClick.Add(&screen, &UIKilledCanvas::BackToHome);
        // Bound to the gamepad alone and without a name, so this button gets no key cap.
        BindKeys(context.keys, playOn, {Control::PadSouth});
    }
}

} // namespace

void AddDeathScreen(const Context& context, Kit::Host parent) {
    const bool survival = context.mod == GameMod::Survival;
    const Kit::Popup popup = MakeEndPopup(context, parent, "Death", "GAME OVER", {1120, 790}, false);

    // Has to exist before the offers and exits are added, as both write into it and their clicks
    // call it.
    UIKilledCanvas& screen = popup.root.AddComponent<UIKilledCanvas>();
    screen.survivedText = Kit::Label(popup.card, "Verdict", Placement::At(Anchor::Top, {0, -74}, {740, 64}),
                                     "WANT ANOTHER CHANCE?", 46, survival ? Palette::Yellow : Palette::Mist);
    AddOffers(context, popup.card, screen);
    AddExits(context, popup.card, screen);
    context.hud.killedCanvas = popup.root;
}

} // namespace gloomers::HudParts
