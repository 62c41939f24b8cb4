#pragma once

#include "engine/core/Math.h"

#include <string>

namespace gloomers {

class SceneObject;

/// Provides the local services, and registers the ad views' templates and the scene "AdDemo".
void RegisterAds();

/// For the scene being built: AdsManager, HandleFireBase, HandleAppsflyer and the start of attribution, each on a root
/// object of its own that outlives scene loads. The ad library itself starts when the bridge is first asked for.
void AddAdManagers();

/// The widest popup content that clears an ad slot on every screen.
inline constexpr float AdSlotContentWidth = 1280;

/// Gives a popup an ad slot that the remote key ("mrec_setting") switches. While it is on and `popupRoot` is shown, a
/// rectangle and a native ad stand at the left, and `content` moves to the right. `popupRoot` fills the screen;
/// `content` is centred in it, holds all of the popup's buttons, and is at most AdSlotContentWidth wide.
void AddAdSlot(SceneObject& popupRoot, SceneObject& content, std::string remoteKey);

/// The mark over a pickup that costs an ad: a child "AdIcon" that turns toward the player. `size` is in metres.
SceneObject& AddAdIcon(SceneObject& pickup, Vec3 localPosition, float size = 0.7f);

} // namespace gloomers
