#pragma once

#include "content/ui/Kit.h"

// What the ad views have in common. The ad library takes a view's first text as its description and its first button as
// the one that closes or resizes it, so each builder makes those before any other.
namespace gloomers::AdViews {

// Among overlay canvases, which all lie over the game's screens.
inline constexpr int BoxOrder = 100;
inline constexpr int FullScreenOrder = 200;
inline constexpr int DialogOrder = 300;

void MakeOverlay(SceneObject& root, int sortingOrder);
/// The made-up advertisement's picture.
Image& AddCreative(Kit::Host parent, const Placement& place);
/// The yellow "TEST AD" tag.
Image& AddTestBadge(Kit::Host parent, const Placement& place);

void RegisterFullScreenViews();
void RegisterBoxViews();
void RegisterNativeView();
/// The no-ad notice, the consent form and the two debugging screens.
void RegisterDialogs();
void RegisterDemoScene();

} // namespace gloomers::AdViews
