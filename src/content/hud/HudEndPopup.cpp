/*
 * Makes the common frame of the end screens: a titled card with an ad slot, dressed for a win or a
 * loss. A win gets its sound and confetti and returns early. A loss goes on to the two winners on
 * the card's corners and the losing jingle.
 */
#include "content/ads/AdsContent.h"
#include "content/hud/HudParts.h"
#include "content/ui/Confetti.h"
#include "engine/audio/AudioSource.h"
#include "screens/match/WinSound.h"

#include <fmt/core.h>

namespace gloomers::HudParts {
namespace {

/// Two of the winners look over the card's upper corners.
void AddGloaters(const Kit::Popup& popup, bool humans) {
    for (const float side : {-1.0f, 1.0f}) {
        // The two sides get different faces: 0 and 3 for humans, 0 and 8 for gloomers.
        const Sprite face(humans ? fmt::format("sprites/skins/{}", side < 0 ? 0 : 3)
                                 : fmt::format("sprites/gloomers/{}", side < 0 ? 0 : 8));
        const Vec2 corner = side < 0 ? Anchor::TopLeft : Anchor::TopRight;
        // The humans are busts, which have to stand on the edge.
        const Placement place = humans ? Placement{corner, corner, Anchor::Bottom, {-side * 110, -8}, Vec2(132)}
                                       : Placement::Around(corner, {-side * 70, -14}, Vec2(210));
        Image& gloater = Kit::Picture(popup.card, "Gloater", place, face);
        gloater.GetTransform().SetLocalEulerAngles({0, 0, humans ? 0 : -side * 14});
        Kit::Pulse(gloater);
    }
}

} // namespace

Kit::Popup MakeEndPopup(const Context& context, Kit::Host parent, std::string name, std::string title, Vec2 size,
                        bool won) {
    const Kit::Popup popup =
        Kit::MakePopup(parent, std::move(name), std::move(title), size, won ? Palette::Yellow : Palette::Red);
    // The popup's own backdrop is made clear, since the HUD has one backdrop for all end screens.
    popup.root.GetComponent<Image>()->color = Colors::Clear;
    AddAdSlot(popup.root, popup.content,
              fmt::format("mrec_{}{}", won ? "win" : "lose", context.mod == GameMod::Survival ? "_survival" : ""));
    if (won) {
        popup.root.AddComponent<WinSound>();
        SceneObject& confetti = Kit::Node(popup.root, "Confetti");
        confetti.AddComponent<Confetti>();
        // First among its siblings, so the confetti falls behind the card.
        confetti.GetTransform().SetSiblingIndex(0);
        return popup;
    }
    // The winners are the other side: a player who lost as a monster sees humans.
    AddGloaters(popup, context.monsterSide);
    AudioSource& jingle = popup.root.AddComponent<AudioSource>();
    jingle.clip = AudioClip::Load("sounds/ui/Lose");
    jingle.playOnAwake = true;
    return popup;
}

} // namespace gloomers::HudParts
