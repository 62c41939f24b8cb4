/*
 * Shows a notice for a while, then fades it out as it rises, and at the end deactivates its
 * object. When enabled it tries its listed places and then a grid over the safe area, taking the
 * first that covers no text, or else the one that covers least. Until the fade begins, it looks
 * again whenever text turns up beneath it. Without listed places it is never moved and only fades.
 */
#include "engine/ui/Toast.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <limits>

namespace gloomers {
namespace {

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

} // namespace

void Toast::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
    rect = RectTransform::Of(GetObject());
}

void Toast::OnEnable() {
    // An earlier showing ended with an alpha of 0, so time and alpha start afresh.
    shownFor = 0;
    canvasGroup->alpha = 1;
    GetTransform().SetLocalScale(Vec3{1});
    TakeTheClearestPlace();
}

void Toast::OnUpdate() {
    shownFor += Time::UnscaledDelta();
    if (shownFor <= hold) {
        // A popup that pops in, or a button that appears late, may bring its words under the toast.
        if (!places.empty() && CoveredAt(chosen, TextsAround()) > 0)
            TakeTheClearestPlace();
        return;
    }
    // With a hold of 2 and a fade of 0.5, half is gone at 2.25 seconds. A fade of zero ends at
    // once instead of dividing by it.
    const float faded = fade > 0 ? std::min((shownFor - hold) / fade, 1.0f) : 1.0f;
    canvasGroup->alpha = 1 - faded;
    if (!places.empty()) {
        // Starts from the chosen place each time, so the rise does not add up from frame to frame.
        Placement risen = chosen;
        risen.position.y += rise * faded;
        PlaceInSafeArea(risen);
    }
    if (faded >= 1)
        GetObject().SetActive(false);
}

std::vector<Rect> Toast::TextsAround() const {
    std::vector<Rect> texts;
    const Transform& own = GetTransform();
    UiSystem::Get().ForEachShown([&](const ShownGraphic& shown) {
        auto* text = dynamic_cast<Text*>(&shown.graphic);
        // The toast's own words are left out, since they would seem covered wherever it stands.
        if (!text || text->text.empty() || shown.tint.a * text->color.a <= 0 || text->GetTransform().IsChildOf(own))
            return;
        if (const Rect ink = text->InkOn(shown); !ink.IsEmpty())
            texts.push_back(ink);
    });
    return texts;
}

// Works out in pixels where a place would put the toast, without moving it, so that many can be
// compared.
Rect Toast::ScreenRectOf(const Placement& place) const {
    const Transform* parent = GetTransform().Parent();
    const RectTransform* parentRect = parent ? &RectTransform::Of(parent->GetObject()) : nullptr;
    const float parentHeight = parentRect ? parentRect->Size().y : 0;
    const Rect whole = parentRect ? parentRect->ScreenRect() : Rect{{0, 0}, Screen::Size()};
    // A parent 1080 units high that fills 540 pixels gives 0.5.
    const float pixelsPerUnit = parentHeight > 0 ? whole.Height() / parentHeight : 1;

    const Rect safe = Screen::SafeArea();
    const Vec2 anchorMin = safe.min + safe.Size() * place.anchorMin;
    const Vec2 anchorMax = safe.min + safe.Size() * place.anchorMax;
    const Vec2 size = anchorMax - anchorMin + place.size * pixelsPerUnit;
    const Vec2 pivot = anchorMin + (anchorMax - anchorMin) * place.pivot + place.position * pixelsPerUnit;
    const Vec2 min = pivot - size * place.pivot;
    return {min, min + size};
}

float Toast::CoveredAt(const Placement& place, const std::vector<Rect>& texts) const {
    Rect area = ScreenRectOf(place);
    Placement risen = place;
    risen.position.y += rise;
    // Stretched up to where the rise ends, so a text that the toast would only reach while fading
    // counts too.
    area.max.y = std::max(area.max.y, ScreenRectOf(risen).max.y);
    float covered = 0;
    // Texts that overlap each other are each counted in full, so the sum is a score for comparing
    // places, not an exact area.
    for (const Rect& text : texts)
        covered += AreaOf(area.Intersection(text));
    // A place that does not fit the safe area counts as covering it all.
    const Rect safe = Screen::SafeArea();
    if (area.Intersection(safe) != area)
        covered += AreaOf(safe);
    return covered;
}

std::vector<Placement> Toast::Candidates() const {
    std::vector<Placement> candidates = places;
    std::vector<Vec2> sizes;
    for (const Placement& place : places)
        if (std::ranges::count(sizes, place.size) == 0)
            sizes.push_back(place.size);
    // A scanStep of 0.25 gives 4 steps, and so 25 spots for each size. The limit of 200 keeps a
    // tiny step from making the grid endless.
    const int steps = scanStep > 0 ? static_cast<int>(std::clamp(1 / scanStep, 1.0f, 200.0f)) : 1;
    for (const Vec2& size : sizes)
        for (int row = 0; row <= steps; ++row)
            for (int column = 0; column <= steps; ++column) {
                // Rows run from the top down, so among equally clear spots the highest comes
                // first.
                const Vec2 at{static_cast<float>(column) / static_cast<float>(steps),
                              1 - static_cast<float>(row) / static_cast<float>(steps)};
                candidates.push_back(Placement::At(at, {}, size));
            }
    return candidates;
}

// Anchors are fractions of the parent, so those of the safe area are converted: if it spans 0.1 to
// 0.9 of the parent, an anchor of 0.25 becomes 0.3.
void Toast::PlaceInSafeArea(const Placement& place) {
    const Transform* parent = GetTransform().Parent();
    const Rect whole = parent ? RectTransform::Of(parent->GetObject()).ScreenRect() : Rect{{0, 0}, Screen::Size()};
    const Rect safe = Screen::SafeArea();
    const auto fraction = [&](Vec2 point) {
        return whole.Width() > 0 && whole.Height() > 0 ? (point - whole.min) / whole.Size() : Vec2{0};
    };
    const Vec2 safeMin = fraction(safe.min);
    const Vec2 safeMax = fraction(safe.max);
    Placement inSafeArea = place;
    inSafeArea.anchorMin = safeMin + (safeMax - safeMin) * place.anchorMin;
    inSafeArea.anchorMax = safeMin + (safeMax - safeMin) * place.anchorMax;
    rect->SetPlacement(inSafeArea);
}

void Toast::TakeTheClearestPlace() {
    if (places.empty())
        return;
    const std::vector<Rect> texts = TextsAround();
    float leastCovered = std::numeric_limits<float>::max();
    for (const Placement& candidate : Candidates()) {
        const float covered = CoveredAt(candidate, texts);
        // Only a strictly smaller cover replaces the choice, so on a tie the earlier candidate
        // stays, and the listed places come before the grid.
        if (covered < leastCovered) {
            chosen = candidate;
            leastCovered = covered;
        }
        if (covered <= 0)
            break;
    }
    PlaceInSafeArea(chosen);
}

} // namespace gloomers
