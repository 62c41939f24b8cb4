// The popups that stop a running match: the presents' and the settings.
#include "content/ads/AdsContent.h"
#include "content/home/SettingsRow.h"
#include "content/hud/DeviceFade.h"
#include "content/hud/HudParts.h"
#include "content/ui/KitControls.h"
#include "match/data/DataManager.h"
#include "screens/match/UIController.h"
#include "screens/match/UIPopupOption.h"
#include "screens/match/UIRewardIngame.h"

namespace gloomers::HudParts {
namespace {

// Besides sizing each card, this sets the popup's width and height in AddPresent, so a larger card
// widens its popup by itself.
constexpr Vec2 ChoiceSize{370, 560};
constexpr float ChoiceSpacing = 26;

// Pairs the name a gun goes by in the game data with its item type. AddPresentPopups looks up the
// name, so a misspelt one drops that gun from the offer without an error.
constexpr std::pair<std::string_view, ItemType> OfferedGuns[] = {
    {"Shotgun_1_AR", ItemType::Shotgun_1_AR},
    {"Rifle_1_AKM", ItemType::Rifle_1_AKM},
    {"Rifle_6_M4A1", ItemType::Rifle_6_M4A1},
    {"Sniper_1_AWM", ItemType::Sniper_1_AWM},
    {"Rocket_Launcher", ItemType::Rocket_Launcher},
    {"Lazer", ItemType::Lazer},
    {"Gatling", ItemType::Gatling},
};

// The recipe for one gift card. The action is a pointer to a member of UIRewardIngame, which
// AddChoice ties to the controller's instance, so one Choice can be used in several popups, as the
// speed gift is.
struct Choice {
    const char* name;
    const char* title;
    const char* icon;
    const char* detail;
    void (UIRewardIngame::*action)();
    bool costsAd;
    std::vector<Control> controls;
    const char* keyName;
};

// The parts of a finished card that AddPresent passes on to its view. Free cards are built the
// same way, but their result is dropped.
struct ChoiceCard {
    Transform& root;
    Image& picture;
    Text& title;
};

// Builds one gift card and wires its button. The rewardIngame reference of the controller has to
// be set by then, because the click handler is bound to that object here.
ChoiceCard AddChoice(const Context& context, Kit::Host row, const Choice& choice) {
    Image& card = Kit::Well(row, choice.name, Placement::Centered({}, ChoiceSize));
    Text& title = Kit::Label(card, "Title", Placement::At(Anchor::Top, {0, -20}, {340, 64}), choice.title, 46,
                             choice.costsAd ? Palette::Yellow : Palette::White);
    SceneObject& stage = Kit::Node(card, "Stage", Placement::Centered({0, 54}, Vec2(400)));
    // Shrinks rays and picture together: the stage of 400 shows as 312, which fits the card's
    // width of 370, and the picture of 240 as about 187.
    stage.GetTransform().SetLocalScale(Vec3(0.78f));
    Kit::Rays(stage, Placement::Fill(), choice.costsAd ? Palette::Yellow : Palette::Blue);
    Image& picture = Kit::Icon(stage, choice.icon, Placement::Centered({}, Vec2(240)));
    Kit::Paragraph(card, "Detail", Placement::At(Anchor::Bottom, {0, 156}, {340, 44}), choice.detail, 30,
                   Palette::Mist);

    Button& take = Kit::TextButton(card, "Take", Placement::At(Anchor::Bottom, {0, 28}, {310, 116}),
                                   choice.costsAd ? "GET" : "FREE", choice.costsAd ? Palette::Orange : Palette::Green,
                                   choice.costsAd ? "ad" : "");
    take.onClick.Add(&*context.hud.rewardIngame, choice.action);
    BindKeys(context.keys, take, choice.controls, choice.keyName);
    return {card.GetTransform(), picture, title};
}

// Builds one popup with its free gifts side by side and the ad gift at the end, and returns the
// view through which UIRewardIngame reaches it.
UIPopupOption& AddPresent(const Context& context, Kit::Host parent, std::string name, const std::vector<Choice>& free,
                          const Choice& forAd) {
    // One place per free gift and one for the ad gift, plus 60 for the row's two side margins of
    // 30. Two free gifts give 3 * 396 + 60 = 1248, a single one gives 2 * 396 + 60 = 852.
    const float width = static_cast<float>(free.size() + 1) * (ChoiceSize.x + ChoiceSpacing) + 60;
    const Kit::Popup popup = Kit::MakePopup(parent, std::move(name), "PICK A GIFT!", {width, ChoiceSize.y + 140});
    AddAdSlot(popup.root, popup.content, "mrec_item_offer");
    Button& close = Kit::CloseButton(popup.card);
    close.onClick.Add(&*context.hud.rewardIngame, &UIRewardIngame::HideAllPopup);
    BindKeys(context.keys, close, {Control::Escape, Control::PadEast}, "ESC");

    UIPopupOption& view = popup.root.AddComponent<UIPopupOption>();
    view.content = popup.content.GetTransform();
    auto& row = Kit::Row(popup.card, "Choices", Placement::Fill(30, 44, 30, 90), ChoiceSpacing);
    auto& freeRow = Kit::Row(row, "Free", Placement::Centered({}, ChoiceSize), ChoiceSpacing);
    // The row is placed at the width of one card and has to grow with its content: two free gifts
    // need 370 + 26 + 370 = 766.
    freeRow.fitWidth = true;
    view.option1 = freeRow.GetTransform();
    for (const Choice& choice : free)
        AddChoice(context, freeRow, choice);
    // The ad card goes into the outer row and not among the free ones, so that the view holds the
    // two groups as separate options.
    const ChoiceCard offer = AddChoice(context, row, forAd);
    view.option2 = offer.root;
    // Picture and title are handed over because the "Prize" card is built with an empty title and
    // a stock icon; its real content can only be set through these references.
    view.image = offer.picture;
    view.Text = offer.title;
    return view;
}

} // namespace

void AddPresentPopups(const Context& context, Kit::Host parent) {
    using Popup = UIRewardIngame;
    // Keys have to differ within a popup: here H, G, ENTER and ESC, each with its own pad button.
    // The two ad gifts can both use ENTER, since they sit in different popups.
    const Choice heal{
        "Heal", "HEAL", "heal", "Back to full health", &Popup::Heal, false, {Control::H, Control::PadWest}, "H"};
    const Choice speed{"SpeedUp",
                       "SPEED UP",
                       "speed",
                       "Run faster for 30 s",
                       &Popup::OnSpeedUp,
                       false,
                       {Control::G, Control::PadSouth},
                       "G"};
    const Choice prize{"Prize",
                       "",
                       "bolt",
                       context.monsterSide ? "Tireless for 15 s" : "Swap for your gun",
                       &Popup::OnRewardNormalMode,
                       true,
                       {Control::Enter, Control::PadNorth},
                       "ENTER"};
    const Choice hint{"HintPrize",
                      "HINT",
                      "hint",
                      "Shows you the way",
                      &Popup::OnRevilHint,
                      true,
                      {Control::Enter, Control::PadNorth},
                      "ENTER"};

    UIRewardIngame& presents = *context.hud.rewardIngame;
    presents.normal = AddPresent(context, parent, "Present", {heal, speed}, prize);
    presents.jumpscare = AddPresent(context, parent, "DarkPresent", {speed}, hint);
    presents.iconSpeed = Kit::IconSprite("bolt");
    // A gun missing from the data is skipped, so rewardGuns may end up shorter than OfferedGuns,
    // and an index into one doesn't fit the other.
    for (const auto& [name, kind] : OfferedGuns)
        if (const GunData* gun = DataManager::Instance()->FindGunByName(name))
            presents.rewardGuns.push_back({gun->GunItem, kind, gun->GunImg});
}

// Builds the pause popup: the ad slot, the setting switches, a line about keys, and the two ways
// out.
void AddSettings(const Context& context, Kit::Host parent) {
    UIController& hud = context.hud;
    const Kit::Popup popup = Kit::MakePopup(parent, "Settings", "PAUSED", {940, 600}, Palette::Blue);
    AddAdSlot(popup.root, popup.content, "mrec_setting");
    AddSettingSwitches(popup.card, Placement::At(Anchor::Top, {0, -100}, {720, 240}));
    DeviceFade::OnlyByKeys(Kit::Paragraph(popup.card, "Keys", Placement::At(Anchor::Bottom, {0, 192}, {860, 44}),
                                          "Fire an empty gun to reload.  Hold ALT to free the cursor.", 30,
                                          Palette::Mist));

    // Centred at 216 to either side, the buttons leave a gap of 32 between them and end at 416,
    // inside the card's half width of 470.
    constexpr Vec2 buttonSize{400, 126};
    Button& leave = Kit::TextButton(popup.card, "Leave", Placement::At(Anchor::Bottom, {-216, 48}, buttonSize), "LEAVE",
                                    Palette::Red, "home");
    leave.onClick.Add(&hud, &UIController::BackToMenuSetting);
    // Leaving has a pad button but no keyboard key, while Escape and Enter both resume, so a hasty
    // key press doesn't end the match.
    BindKeys(context.keys, leave, {Control::PadNorth});
    Button& resume = Kit::TextButton(popup.card, "Resume", Placement::At(Anchor::Bottom, {216, 48}, buttonSize),
                                     "RESUME", Palette::Green, "play");
    resume.onClick.Add(&hud, &UIController::HideMrecUI);
    BindKeys(context.keys, resume, {Control::Escape, Control::Enter, Control::PadStart, Control::PadEast}, "ESC");
    hud.setting = popup.root;
}

} // namespace gloomers::HudParts
