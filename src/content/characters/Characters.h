#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace gloomers {

class Animator;
class SceneObject;
class SkeletonPlayer;
class SpriteRenderer;
class Transform;

/// The look of an actor: a child of the actor's object, with its feet at that object's origin, facing +z.
struct CharacterBody {
    Ref<SceneObject> object;
    Ref<Animator> animator;
    /// A gloomer's picture; it shares its object with the animator.
    Ref<SpriteRenderer> sprite;
    /// Where a human holds a gun: parent the model here with no offset.
    Ref<Transform> hand;
};

/// A flat face 3.2 m high that turns to the camera, in the first skin. Triggers: "Move", "Atk".
CharacterBody BuildGloomerBody(SceneObject& parent);
/// `name` is "Bot1" to "Bot7"; about 2 m high. Triggers: "Move", "Jump", "Atk", also after "Pistol" or "LG".
CharacterBody BuildHumanBody(SceneObject& parent, std::string_view name);
/// `name` is a file of models/monsters; about 3 m high. Triggers: "Move", "Atk", "Die". Clip events:
/// "AtkTriggerAnim" with each blow, "DieTriggerAnim" when the body is gone.
CharacterBody BuildMonsterBody(SceneObject& parent, std::string_view name);
/// Fills a canvas with a dark backdrop and a face that lunges each time it is shown. Skins: "Bot0" to "Bot11", "Bot24".
SkeletonPlayer& BuildJumpscareFace(SceneObject& canvas);

} // namespace gloomers
