/*
 * Small building blocks that the ad views share, so that their canvases, pictures and badges
 * match.
 */
#include "content/ads/AdViewParts.h"

#include "engine/ui/Canvas.h"

namespace gloomers::AdViews {

void MakeOverlay(SceneObject& root, int sortingOrder) {
    Kit::MakeScreen(root, sortingOrder).GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
}

Image& AddCreative(Kit::Host parent, const Placement& place) {
    return Kit::Picture(parent, "Creative", place, Sprite("sprites/ads/creative"));
}

Image& AddTestBadge(Kit::Host parent, const Placement& place) {
    Image& badge = Kit::Box(parent, "Badge", place, Palette::Yellow, ShapeStyle::Round);
    // Outline and lettering scale with the badge's height: at 84 high the outline is 5.88 and the
    // text 48.72.
    badge.shape.outlineWidth = place.size.y * 0.07f;
    Kit::Label(badge, "Label", Placement::Fill(6, 0, 6, 0), "TEST AD", place.size.y * 0.58f);
    return badge;
}

} // namespace gloomers::AdViews
