#include "engine/ui/SnapScroller.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace gloomers {
namespace {

constexpr float Centred = 1;

/// For each shown child of the content: how far the content has to move to bring it to the viewport's middle.
std::vector<float> DistancesToMiddle(const ScrollView& view) {
    const Transform& content = view.content->GetTransform();
    const RectTransform& viewport = RectTransform::Of(content.Parent()->GetObject());
    std::vector<float> distances;
    for (const Transform* child : content.Children()) {
        if (!child->GetObject().IsActiveSelf())
            continue;
        const Vec2 center = viewport.ScreenToLocal(RectTransform::Of(child->GetObject()).ScreenRect().Center());
        distances.push_back((viewport.LocalRect().Center() - center)[view.vertical ? 1 : 0]);
    }
    return distances;
}

} // namespace

void SnapScroller::OnUpdate() {
    // Until the frame's layout has run, children that were just added all stand in one place.
    ScrollView& view = *GetComponent<ScrollView>();
    UiSystem::UpdateLayout(view.content->GetObject());
    const std::vector<float> distances = DistancesToMiddle(view);
    if (distances.empty())
        return;

    const auto nearest = std::ranges::min_element(distances, {}, [](float distance) { return std::abs(distance); });
    const bool isSettling = !view.IsDragging() && !view.IsGliding() && glm::length(view.Velocity()) < snapSpeed;
    if (const std::optional<int> wanted = std::exchange(wantedIndex, std::nullopt))
        view.GlideBy(distances[std::clamp(*wanted, 0, static_cast<int>(distances.size()) - 1)]);
    else if (isSettling && std::abs(*nearest) > Centred)
        view.GlideBy(*nearest);

    const int index = static_cast<int>(nearest - distances.begin());
    if (std::exchange(focusedIndex, index) != index)
        onFocusChanged.Raise(index);
}

} // namespace gloomers
