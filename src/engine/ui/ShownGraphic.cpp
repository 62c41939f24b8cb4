/*
 * Walks the objects of one canvas depth first and hands each enabled graphic to the visitor, with
 * the matrix, clip, tint and raycast flag gathered on the way down. The state is passed by value,
 * so what an object adds reaches its own subtree but not its siblings.
 */
#include "engine/ui/ShownGraphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <glm/gtc/matrix_transform.hpp>

namespace gloomers {
namespace {

constexpr Vec4 DimmedTint{0.6f, 0.6f, 0.65f, 1};

/// What an object hands down to its children.
struct Inherited {
    Mat4 feedback{1};
    Rect clip{Vec2(-Math::Infinity), Vec2(Math::Infinity)};
    Vec4 tint{1};
    bool blocksRaycasts = true;

    void TakeGroup(const CanvasGroup& group) {
        if (!group.IsEnabled())
            return;
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
        tint.a *= Math::Clamp01(group.alpha);
        blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
    }

    void TakeControl(const Selectable& control, const RectTransform& rect) {
        if (!control.interactable)
            tint *= DimmedTint;
        if (control.FeedbackScale() == 1)
            return;
        const Vec3 center = rect.GetTransform().TransformPoint({rect.LocalRect().Center(), 0});
        // Read from the right: the centre goes to the origin, the scale applies, and the centre
        // goes back, so it stays in place. Multiplying onto the feedback so far lets a control
        // inside another take on both scales.
        feedback = glm::translate(glm::scale(glm::translate(feedback, center), Vec3(control.FeedbackScale())), -center);
    }
};

void Visit(const SceneObject& object, Inherited state, const GraphicVisitor& visit) {
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>())
        state.TakeGroup(*group);

    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
        if (const Ref<Selectable> control = object.GetComponent<Selectable>())
            state.TakeControl(*control, *rect);
        // The clip shrinks before the visit, so a mask also cuts the graphic on its own object.
        if (const Ref<RectMask> mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled())
            state.clip = state.clip.Intersection(rect->ScreenRect());
        if (const Ref<Graphic> graphic = object.GetComponent<Graphic>(); graphic && graphic->IsEnabled())
            visit({*graphic, *rect, state.feedback * object.GetTransform().LocalToWorld(), state.clip, state.tint,
                   state.blocksRaycasts});
    }

    for (const Transform* child : object.GetTransform().Children())
        if (child->GetObject().IsActiveSelf() && !child->GetComponent<Canvas>())
            Visit(child->GetObject(), state, visit);
}

} // namespace

void ForEachShownGraphic(const Canvas& canvas, const GraphicVisitor& visit) {
    Inherited state;
    // Groups above a nested canvas still fade it and can stop its raycasts, but clips and control
    // tints from up there are not gathered.
    for (const Transform* above = canvas.GetTransform().Parent(); above; above = above->Parent())
        if (const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>())
            state.TakeGroup(*group);
    Visit(canvas.GetObject(), state, visit);
}

} // namespace gloomers
