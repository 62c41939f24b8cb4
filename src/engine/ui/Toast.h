#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

#include <vector>

namespace gloomers {

class CanvasGroup;
class RectTransform;

/// A short notice over whatever screen is up, on a plate of its own. Its object needs a CanvasGroup.
///
/// Each time it is shown it takes the first of its `places` where it covers no text of any screen, or else the first
/// spot, from the top down, where a plate of one of their sizes does; and it moves as soon as a screen's text comes
/// under it. Where every spot covers some text it takes the one that covers the least. It stays fully opaque for
/// `hold` seconds of real time, so that it runs on in a pause, then rises by `rise` while it fades out in `fade`
/// seconds, and hides itself.
class Toast : public Component {
public:
    /// In order of preference. Each is taken within the screen's safe area, as if that were its parent.
    std::vector<Placement> places;
    /// How far apart the spots that it tries beyond its places lie, as a fraction of the safe area.
    float scanStep = 1.0f / 24;
    float hold = 1.15f; ///< Real seconds.
    float fade = 0.28f; ///< Real seconds.
    float rise = 0;     ///< Canvas units, while it fades.

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// The screen rectangles of the lines of every text that is shown, but for the toast's own.
    std::vector<Rect> TextsAround() const;
    /// The place within the safe area, in pixels.
    Rect ScreenRectOf(const Placement& place) const;
    /// Of the texts, the area, in pixels, that the toast would cover in that place, rising included.
    float CoveredAt(const Placement& place, const std::vector<Rect>& texts) const;
    /// The places, and then the spots of the scan.
    std::vector<Placement> Candidates() const;
    void PlaceInSafeArea(const Placement& place);
    void TakeTheClearestPlace();

    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rect;
    Placement chosen;
    float shownFor = 0;
};

} // namespace gloomers
