/*
 * Assembles the whole HUD of a match under one screen object and fills the references that
 * UIController works with. The controls come first, since the context passed to the HudParts
 * builders needs their key bindings. What belongs to play goes under the Play node, while popups,
 * curtains and end screens are its siblings, so that Play can fade without them. Later siblings
 * are drawn over earlier ones, so the order of calls in BuildHud is also the order of the layers.
 */
#include "content/hud/Hud.h"

#include "content/hud/HitCues.h"
#include "content/hud/HudParts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "screens/match/JetPackBtn.h"
#include "screens/match/ObjectiveIndicator.h"
#include "screens/match/UIController.h"
#include "screens/match/UIRewardIngame.h"
#include "shooter/player/FirstPersonController.h"

namespace gloomers {
namespace {

constexpr int SortingOrder = 10;

Image& AddVignette(Kit::Host parent, std::string name, Color color) {
    Image& image = Kit::Box(parent, std::move(name), Placement::Fill(), color);
    image.sprite = Kit::IconSprite("vignette");
    Kit::Hide(image);
    return image;
}

/// The overlay of a death and the end screens' backdrop. While either is up, the playing HUD is not drawn.
void AddCurtains(UIController& hud, Kit::Host screen, SceneObject& play) {
    hud.dieCanvas = AddVignette(screen, "Dying", Color::Hex(0x8a0010));
    hud.dieCanvas->raycastTarget = true;
    hud.BGAllImg = Kit::Backdrop(screen, "EndBackdrop", Palette::Dim);
    hud.bgAll = Kit::Hide(*hud.BGAllImg);

    CanvasGroup& playing = play.AddComponent<CanvasGroup>();
    // Each curtain reports its own change, but the handler ignores the flag it gets and looks at
    // both. If the death overlay goes while the end backdrop is up, the alpha therefore stays 0.
    // Fading the group instead of deactivating it leaves the active flags under Play as they were.
    for (SceneObject* curtain : {&hud.dieCanvas->GetObject(), &*hud.bgAll}) {
        curtain->AddComponent<HudParts::ShownNotice>().changed.Add(&hud, [&hud, group = Ref(playing)](bool) {
            if (group && hud.bgAll && hud.dieCanvas)
                group->alpha = hud.bgAll->IsActiveSelf() || hud.dieCanvas->GetObject().IsActiveSelf() ? 0 : 1;
        });
    }
}

} // namespace

// Copies the leader's state at once, then again at each change. It goes one way only, and by the
// leader's own active flag, so hiding a parent of the leader does not switch off the follower's
// flag.
void HudParts::ShowWith(Kit::Host leader, Kit::Host follower) {
    follower.object.SetActive(leader.object.IsActiveSelf());
    leader.object.AddComponent<ShownNotice>().changed.Add(
        &follower.object, [&leading = leader.object, &following = follower.object](bool) {
            following.SetActive(leading.IsActiveSelf());
        });
}

Hud BuildHud(CharacterStats& player, Ferrox::FirstPersonController& body, const HudSettings& settings) {
    SceneObject& screen = Kit::MakeScreen(SceneObject::Create("HUD"), SortingOrder);
    UIController& hud = screen.AddComponent<UIController>();
    hud.rewardIngame = screen.AddComponent<UIRewardIngame>();

    SceneObject& play = Kit::Node(screen, "Play");
    hud.hitDmg = AddVignette(play, "HitFlash", Color::Hex(0xff1020, 0.9f));
    AddHitCues(play, player);
    // Made before the controls though filled after them, so that the readouts are drawn beneath
    // the buttons.
    SceneObject& behindControls = Kit::SafeArea(play, "Readouts");
    const HudControls controls = BuildControls(play, body);
    // BuildControls sets the body's stick, so this has to come after it.
    player.flStick = body.flStick;
    hud.LeftControl = controls.leftGroup;
    hud.RightControl = controls.fireStick;
    hud.buttonShootHandler = Kit::Hide(controls.weaponGroup);
    hud.jetPackBtn = controls.jump;

    const PlayerBaseData& choice = DataManager::Instance()->playerData;
    const HudParts::Context context{
        hud, controls.keys, player, settings, choice.PlayerModSelected, choice.Team == ConstantString::MONSTER_TAG};
    HudParts::AddIndicator(context, behindControls);
    // The pointers keep off what the thumbs are on: the stick's disc, the gun's buttons and the jump.
    std::vector<Ref<SceneObject>>& keepClear = hud.Indicator->GetComponent<ObjectiveIndicator>()->keepClear;
    // The list belongs to the indicator's component and is held by reference, so AddIndicator must
    // have set hud.Indicator by now. With the fire, aim and fire-mode discs from the loop it gets
    // five entries.
    keepClear = {body.flStick->background->GetObject(), controls.jump.GetObject()};
    for (const Transform* button : controls.weaponGroup.GetTransform().Children())
        keepClear.emplace_back(button->GetObject());
    HudParts::AddReadouts(context, behindControls);
    HudParts::AddNotices(context, behindControls);
    HudParts::AddActionButtons(context, controls.layer);
    // Its place in the order puts it over the action buttons and under the hints and popups.
    SceneObject& mapLayer = Kit::SafeArea(play, "MapLayer");
    HudParts::AddHints(context, play);
    HudParts::AddPresentPopups(context, screen);
    HudParts::AddSettings(context, screen);
    // Added after the settings and before the death and result screens, so the curtains cover the
    // former and lie behind the latter.
    AddCurtains(hud, screen, play);
    HudParts::AddDeathScreen(context, screen);
    HudParts::AddResultScreens(context, screen);
    return {hud, mapLayer};
}

void AddObjectiveMarker(SceneObject& target, std::string icon) {
    target.AddComponent<ObjectiveMarker>().icon = Kit::IconSprite(icon);
}

} // namespace gloomers
