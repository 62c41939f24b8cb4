#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace gloomers {

class Text;

/// Keeps a pointing hand on the first of its targets that a finger could reach, clear of the target's labels where it
/// can be, and hides it while there is none.
class TutorialHand : public Component {
public:
    /// A function, because cards are built after the scene.
    std::function<std::vector<Ref<SceneObject>>()> targets;
    Ref<SceneObject> hand; ///< A child, with the fingertip at this object's position.

    void OnEnable() override;
    void OnLateUpdate() override;

    /// Where a label's words stand on the screen, which is less than its rectangle.
    static Rect WordsOf(Text& label);
    /// Whether the hand, where it stands, covers some of that area of the screen.
    bool Covers(const Rect& area) const;

private:
    /// Puts the fingertip on the target, off its labels where it can. False when no finger could reach it.
    bool PointAt(SceneObject& target);
};

} // namespace gloomers
