/*
 * Builds the visible bodies of characters under a parent object, and the full-screen jumpscare.
 * Gloomers are flat sprites, whereas humans and monsters are models that share `BuildModelBody`.
 * Both routes end in a `CharacterBody`, where parts a kind does not have stay empty: the sprite is
 * set for gloomers and the hand for humans.
 */
#include "content/characters/Characters.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace gloomers {
namespace {

constexpr float GloomerSize = 3.2f;
/// In the dark a gloomer dims, but its grin always shows.
constexpr float GloomerDarkening = 0.5f;
constexpr float GloomerShadowRadius = 1.2f;
constexpr float HumanShadowRadius = 0.6f;
constexpr float MonsterShadowRadius = 1.2f;

CharacterBody BuildModelBody(SceneObject& parent, const std::string& model, const std::string& controller,
                             float shadowRadius) {
    SceneObject& object = AddModel(parent, model)->GetObject();
    auto& shadow = object.AddComponent<BlobShadow>();
    shadow.radius = shadowRadius;
    // Set for models but not for the gloomers' sprites, whose blob keeps its default here.
    shadow.yieldsToRealShadows = true;
    return {object, object.AddComponent<Animator>(AnimatorController::Load(controller)), {}, {}};
}

} // namespace

CharacterBody BuildGloomerBody(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("Body");
    // The shadow belongs to the body at the parent's origin, not to the raised face.
    object.AddComponent<BlobShadow>().radius = GloomerShadowRadius;

    // Raised by half its size, 1.6, so that the lower edge of the 3.2 sprite rests at the parent's
    // origin.
    SceneObject& face = object.CreateChild("Face", {0, GloomerSize / 2, 0});
    auto& sprite = face.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite("sprites/gloomers/0");
    sprite.size = Vec2(GloomerSize);
    sprite.lightInfluence = GloomerDarkening;
    sprite.facing = Facing::Upright;
    sprite.solid = true;
    // The animator sits on the face, beside the sprite renderer, while `object` is the body above
    // it.
    return {object, face.AddComponent<Animator>(AnimatorController::Load("animations/gloomers/0")), sprite, {}};
}

CharacterBody BuildHumanBody(SceneObject& parent, std::string_view name) {
    // Each human has a model of its own, but they share one animation controller, so a new model
    // must suit "animations/Human".
    auto body = BuildModelBody(parent, "models/humans/" + std::string(name), "animations/Human", HumanShadowRadius);
    body.hand = body.object->GetTransform().FindDeep("Grip");
    return body;
}

CharacterBody BuildMonsterBody(SceneObject& parent, std::string_view name) {
    // One name picks both files: "crawler" gives "models/monsters/crawler" and
    // "animations/monsters/crawler".
    const std::string file = "monsters/" + std::string(name);
    return BuildModelBody(parent, "models/" + file, "animations/" + file, MonsterShadowRadius);
}

SkeletonPlayer& BuildJumpscareFace(SceneObject& canvas) {
    SceneObject& backdrop = canvas.CreateChild("Backdrop");
    RectTransform::Of(backdrop);
    auto& image = backdrop.AddComponent<Image>();
    image.sprite = Sprite("sprites/gloomers/backdrop");
    // Lets the backdrop catch touches, so they do not reach controls beneath it.
    image.raycastTarget = true;
    // Built as a child of the backdrop, so the face is drawn over it and goes away with it.
    return SkeletonPlayer::Build(backdrop, "animations/Jumpscare", SkeletonPlayer::Shown::InUi);
}

} // namespace gloomers
