#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace gloomers {

class Camera;
class Image;
class Text;

/// Asks the HUD to point at its object, for as long as that is shown.
class ObjectiveMarker : public Component {
public:
    Sprite icon;
};

/// One pointer on the HUD.
class ObjectivePointer : public Component {
public:
    Ref<Image> icon;
    /// Points down when it is not turned.
    Ref<Transform> arrow;
    Ref<Text> distance;
};

/// Keeps a pointer over each marked object, or on the edge of its own rectangle towards one that is out of view.
class ObjectiveIndicator : public Component {
public:
    /// With an ObjectivePointer at its root.
    Template pointerTemplate;
    /// The controls that a pointer must not sit over: one that would is moved up, clear of it.
    std::vector<Ref<SceneObject>> keepClear;

    void OnLateUpdate() override;

private:
    void Aim(ObjectivePointer& pointer, Vec3 target, const Camera& camera) const;
    /// `place` moved above every shown control that a pointer there would cover.
    Vec2 OffTheControls(Vec2 place, const ObjectivePointer& pointer) const;

    std::vector<Ref<ObjectivePointer>> pointers;
};

} // namespace gloomers
