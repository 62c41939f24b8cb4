/*
 * Places one HUD pointer per marker after the frame's updates. OnLateUpdate pairs markers with a
 * pool of pointers, Aim finds the place and the arrow's turn, and OffTheControls has the last word
 * on the place.
 */
#include "screens/match/ObjectiveIndicator.h"

#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace gloomers {

void ObjectiveIndicator::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera the list is empty, which hides all pointers and keeps `*camera` below from
    // being reached.
    const auto markers = camera ? FindObjectsOfType<ObjectiveMarker>() : std::vector<Ref<ObjectiveMarker>>();
    // The pool only grows; pointers without a marker are hidden and used again later.
    while (pointers.size() < markers.size())
        pointers.push_back(pointerTemplate.Instantiate(&GetTransform()).GetComponent<ObjectivePointer>());

    for (std::size_t index = 0; index < pointers.size(); ++index) {
        ObjectivePointer& pointer = *pointers[index];
        pointer.GetObject().SetActive(index < markers.size());
        if (index >= markers.size())
            continue;
        pointer.icon->sprite = markers[index]->icon;
        Aim(pointer, markers[index]->GetTransform().Position(), *camera);
    }
}

void ObjectiveIndicator::Aim(ObjectivePointer& pointer, Vec3 target, const Camera& camera) const {
    const Rect area = RectTransform::Of(GetObject()).ScreenRect();
    const Vec3 onScreen = camera.WorldToScreenPoint(target);
    Vec2 place = onScreen;
    float turn = 0;
    if (onScreen.z <= 0 || !area.Contains(place)) {
        // What lies behind is shown along the lower edge, as on a map.
        const Vec3 seen = camera.GetTransform().InverseTransformPoint(target);
        // A target 10 straight behind gives the direction (0, -10). On an area 1080 high that
        // scales to (0, -540), the middle of the lower edge, with a turn of 0, so the arrow points
        // down.
        const Vec2 direction = onScreen.z > 0 ? place - area.Center() : Vec2(seen.x, seen.z);
        const Vec2 reach = glm::abs(direction) / (area.Size() / 2.0f);
        // The larger share lands exactly on the edge. The tiny floor avoids dividing by zero when
        // the direction is zero.
        place = area.Center() + direction / std::max({reach.x, reach.y, 1e-6f});
        turn = std::atan2(direction.x, -direction.y) * Math::Rad2Deg;
    }
    pointer.GetTransform().SetPosition({OffTheControls(place, pointer), 0});
    pointer.arrow->SetLocalEulerAngles({0, 0, turn});
    pointer.distance->text = fmt::format("{:.0f} m", glm::distance(target, camera.GetTransform().Position()));
}

Vec2 ObjectiveIndicator::OffTheControls(Vec2 place, const ObjectivePointer& pointer) const {
    // The pointer's own half size, and its distance and arrow, which stand out of it.
    const Vec2 reach = RectTransform::Of(pointer.GetObject()).ScreenRect().Size() * 0.5f + Vec2(16, 48);
    for (const Ref<SceneObject>& control : keepClear) {
        if (!control || !control->IsActiveInHierarchy())
            continue;
        const Rect covered = RectTransform::Of(*control).ScreenRect();
        const Rect near{covered.min - reach, covered.max + reach};
        // A control with its top at 200 and a reach of 80 lifts the pointer to 280. Later controls
        // test the moved place, so one may lift it again.
        if (near.Contains(place))
            place.y = near.max.y;
    }
    return place;
}

} // namespace gloomers
