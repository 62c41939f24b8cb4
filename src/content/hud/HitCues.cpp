/*
 * Builds the two cues of a shooting match on a screen: a cross of four strokes for a landed shot,
 * and a picture on a centred dial that HurtArrow works from the player's stats. AddHitCues makes
 * both and links the player's hit event to the cross, which AddHitmarker only builds and hands
 * back.
 */
#include "content/hud/HitCues.h"

#include "content/ui/Kit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "screens/match/HurtArrow.h"
#include "shooter/hud/Hitmarker.h"

namespace gloomers {

Ferrox::Hitmarker& AddHitmarker(SceneObject& screen) {
    SceneObject& widget = Kit::Node(screen, "Hitmarker");
    SceneObject& cross = Kit::Node(widget, "Cross", Placement::Centered({}, {}));
    for (const Vec2& corner : {Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight}) {
        // Outlined, since what is hit flashes white.
        Image& stroke = Kit::Box(cross, "Stroke", Placement::Around(corner, {}, {42, 16}), Palette::Ink, 5);
        // The core is inset by 4 on each side, so a stroke of 42 x 16 keeps a core of 34 x 8
        // inside its ink border.
        Kit::Node(stroke, "Core", Placement::Fill(4)).AddComponent<RawImage>();
        // The bottom left and top right corners have equal x and y and turn by 45 degrees, the
        // other two by -45, so all four strokes lie along the diagonals.
        stroke.GetTransform().SetLocalEulerAngles({0, 0, corner.x == corner.y ? 45 : -45});
    }
    auto& marker = widget.AddComponent<Ferrox::Hitmarker>();
    marker.hitmakerObject = cross.AddComponent<CanvasGroup>();
    marker.maxSize = 110;
    marker.minSize = 72;
    return marker;
}

void AddHitCues(SceneObject& screen, CharacterStats& player) {
    SceneObject& dial = Kit::Node(screen, "Hurt", Placement::Centered({}, {}));
    Kit::Picture(dial, "Arrow", Placement::Centered({0, 250}, {256, 96}), Sprite("sprites/match/Hurt"));
    auto& arrow = dial.AddComponent<HurtArrow>();
    arrow.player = player;
    arrow.group = dial.AddComponent<CanvasGroup>();

    Ferrox::Hitmarker& marker = AddHitmarker(screen);
    marker.fadeDelay = 0.16f;
    player.hitLandedEvent.Add(&marker, [&marker, &player](bool deadly) {
        // A gloomer has no crosshair, and is told of each catch in words.
        if (!player.CompareTag(ConstantString::MONSTER_TAG))
            marker.Show(deadly, true, marker.maxSize);
    });
}

} // namespace gloomers
