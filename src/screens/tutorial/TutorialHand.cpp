#include "screens/tutorial/TutorialHand.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace gloomers {
namespace {

/// Where the fingertip may rest, as shares of the target's rectangle from its lower left, the likeliest first. The hand
/// hangs below and to the right of its fingertip, so the later spots are high up or on the right-hand edge.
constexpr Vec2 Spots[] = {{0.2f, 0.46f}, {0.5f, 0.88f}, {0.25f, 0.88f}, {0.75f, 0.88f}, {0.92f, 0.7f}, {0.92f, 0.88f}};

} // namespace

void TutorialHand::OnEnable() {
    hand->SetActive(false);
}

void TutorialHand::OnLateUpdate() {
    for (const Ref<SceneObject>& target : targets()) {
        if (!target || !target->IsActiveInHierarchy())
            continue;
        if (PointAt(*target)) {
            hand->SetActive(true);
            return;
        }
    }
    hand->SetActive(false);
}

bool TutorialHand::PointAt(SceneObject& target) {
    const Rect box = RectTransform::Of(target).ScreenRect();
    std::vector<Rect> labels;
    for (const Ref<Text>& label : target.GetComponentsInChildren<Text>())
        if (!label->text.empty())
            labels.push_back(WordsOf(*label));

    // The first spot that a finger reaches and where the hand leaves every label of the button readable; else the
    // first that a finger reaches.
    bool found = false;
    Vec2 chosen{0};
    for (const Vec2& share : Spots) {
        const Vec2 spot = box.min + box.Size() * share;
        if (!UiSystem::Get().Reaches(spot, target))
            continue;
        if (!found)
            chosen = spot;
        found = true;
        GetTransform().SetPosition({spot, 0});
        if (std::ranges::none_of(labels, [this](const Rect& label) { return Covers(label); })) {
            chosen = spot;
            break;
        }
    }
    if (found)
        GetTransform().SetPosition({chosen, 0});
    return found;
}

Rect TutorialHand::WordsOf(Text& label) {
    const RectTransform& rect = label.GetRect();
    const Rect box = rect.LocalRect();
    const Vec2 size = label.Layout().Size();
    const Vec2 corner = box.min + (box.Size() - size) * label.style.alignment;
    Rect bounds{Vec2(Math::Infinity), Vec2(-Math::Infinity)};
    for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = rect.GetTransform().TransformPoint({corner + size * share, 0});
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool TutorialHand::Covers(const Rect& area) const {
    // The ring about the fingertip, and the finger and palm that hang below it, narrower than the ring. The picture's
    // own rectangle is wider: it is turned, and clear at the sides.
    const Rect ring = RectTransform::Of(*hand).ScreenRect();
    const Vec2 tip = GetTransform().Position();
    const Rect palm{{tip.x - ring.Width() / 4, tip.y - ring.Height() * 1.2f}, {tip.x + ring.Width() / 2, tip.y}};
    return area.Overlaps(ring) || area.Overlaps(palm);
}

} // namespace gloomers
