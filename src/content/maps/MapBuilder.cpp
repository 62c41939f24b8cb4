/*
 * Turns a finished MapPlan into scene objects under one root. BuildMap runs the Add functions
 * inside BuildWhole: solids with the shell around the field, navigation, lighting, fixed surfaces,
 * and then streams, movers, signs and motes one by one. The plan is already in world space, so the
 * helpers mostly convert its matrices and sizes into transforms and components. Colliders come
 * from the plan's solids, hazards and field size, while the fixed geometry comes from its
 * surfaces, so a change to one doesn't carry over to the other here.
 */
#include "content/maps/MapBuilder.h"

#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/StaticGeometry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/WorldText.h"
#include "match/actors/GameLayers.h"
#include "match/base/ConstantString.h"
#include "match/props/LookAtTarget.h"
#include "match/props/PickUpRotate.h"
#include "match/props/TriggerPlayer.h"
#include "match/props/VelkoStudioAnimateTexture.h"

namespace gloomers {
namespace {

constexpr float ShellThickness = 1;
/// Gloomers are the tallest walkers.
constexpr float WalkerHeight = 3.2f;
/// Below the player's own, by more than the bake rounds heights, so that every path can be followed on foot.
constexpr float WalkerStep = 0.3f;
constexpr float MoteSeconds = 5;

/// Follows whichever camera the player is looking through.
class WatchPlayer : public LookAtTarget {
public:
    void OnUpdate() override {
        // Looked up anew on each update, so a change of camera is followed; while there is none,
        // the last target stays.
        if (const Ref<Camera> camera = Camera::Main())
            target = camera->GetTransform();
        LookAtTarget::OnUpdate();
    }
};

SceneObject& PlaceChild(SceneObject& root, std::string name, const Mat4& toWorld) {
    SceneObject& object = root.CreateChild(std::move(name), toWorld[3]);
    // The columns of the upper 3x3 are the object's axes: z and y give the rotation, and the three
    // lengths give the scale. Lengths are never negative, so the result carries no reflection.
    const glm::mat3 axes(toWorld);
    object.GetTransform().SetLocalRotation(Math::LookRotation(axes[2], axes[1]));
    object.GetTransform().SetLocalScale({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    return object;
}

Collider& AddCollider(SceneObject& root, std::string name, const RoundedBox& shape, int layer) {
    SceneObject& object = root.CreateChild(std::move(name), shape.centre);
    object.GetTransform().SetLocalRotation(shape.rotation);
    object.SetLayer(layer);
    if (!shape.IsRound()) {
        auto& box = object.AddComponent<BoxCollider>();
        box.size = shape.halfExtents * 2.0f;
        return box;
    }
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.radius = shape.radius;
    // The half extent covers just the straight part, so the caps are added: a half extent of 1
    // with a radius of 0.5 gives a height of 3.
    capsule.height = (shape.halfExtents.y + shape.radius) * 2;
    return capsule;
}

void AddSolids(SceneObject& root, const MapPlan& plan) {
    const auto addGround = [&](std::string name, const RoundedBox& shape) {
        AddCollider(root, std::move(name), shape, GameLayers::Environment)
            .GetObject()
            .SetTag(ConstantString::GROUND_TAG);
    };
    for (const RoundedBox& solid : plan.solids)
        addGround("Solid", solid);

    // Half sizes of the field. The plan's size.y runs along z, and its height along y.
    const Vec3 field{plan.size.x / 2, plan.height / 2, plan.size.y / 2};
    const auto shell = [&](int axis, float side) {
        // Along its other two axes a face reaches one thickness past the field, which closes the
        // edges where faces meet.
        RoundedBox face{.centre = Axis::Up * field.y, .halfExtents = field + ShellThickness};
        // Puts the inner side of the face exactly on the field's limit. With a height of 70, the
        // floor's centre is 35 - 35.5 = -0.5 and its top is at 0, level with the drawn ground; the
        // lid's centre is 70.5 and its underside is at 70.
        face.centre[axis] += side * (field[axis] + ShellThickness / 2);
        face.halfExtents[axis] = ShellThickness / 2;
        return face;
    };
    addGround("Ground", shell(1, -1));
    for (const float side : {-1.0f, 1.0f}) {
        // The walls share the ground's layer but don't get its tag.
        AddCollider(root, "Border", shell(0, side), GameLayers::Environment);
        AddCollider(root, "Border", shell(2, side), GameLayers::Environment);
    }
    // Off the level's layer: shots fly through it, and no mesh is baked on top of it.
    AddCollider(root, "Lid", shell(1, 1), GameLayers::Default);

    for (const MapPlan::Hazard& hazard : plan.hazards) {
        // The sensor layer is outside the mask that AddNavigation bakes from, so a hazard doesn't
        // cut a hole in the walkable mesh.
        Collider& zone = AddCollider(root, "Hazard", hazard.shape, GameLayers::Sensor);
        zone.isTrigger = true;
        zone.GetObject().AddComponent<TriggerPlayer>().damage = hazard.damage;
    }
}

void AddLighting(SceneObject& root, const MapPlan& plan) {
    auto& environment = root.AddComponent<Environment>();
    environment.sky = plan.sky;
    environment.fog = plan.fog;
    environment.ambient = plan.ambient;

    auto& sun = root.CreateChild("Sun").AddComponent<Light>();
    // The two stored angles are pitch and heading; the roll is fixed at 0.
    sun.GetTransform().SetEulerAngles({plan.sunAngles, 0});
    sun.type = LightType::Sun;
    sun.color = plan.sunColor;
    sun.intensity = plan.sunIntensity;

    for (const MapPlan::Lamp& lamp : plan.lamps) {
        auto& light = root.CreateChild("Lamp", lamp.position).AddComponent<Light>();
        light.color = lamp.color;
        light.range = lamp.range;
        light.intensity = lamp.intensity;
        light.baked = true;
    }
}

void AddSurfaces(SceneObject& root, const MapPlan& plan) {
    auto& geometry = root.AddComponent<StaticGeometry>();
    // The last argument of Add is true just for Full, so a NoShadow surface still joins the
    // ordinary geometry and differs only in that flag.
    for (const MapPlan::Surface& surface : plan.surfaces)
        if (surface.lighting == MapPlan::Lighting::Backdrop)
            geometry.AddBackdrop(surface.mesh, surface.toWorld, surface.material);
        else
            geometry.Add(surface.mesh, surface.toWorld, surface.material, surface.lighting == MapPlan::Lighting::Full);
}

void AddStream(SceneObject& root, const MapPlan::Stream& stream) {
    SceneObject& object = PlaceChild(root, "Stream", stream.toWorld);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(Share(Shapes::Plane(stream.size)));
    renderer.castsShadows = false;
    *renderer.material = stream.material;
    // The number of times the texture repeats: a 10 by 4 stream with a tile of 2 gets 5 by 2.
    // Stream has already refused a tile of 0.
    renderer.material->textureScale = stream.size / stream.material.tile;

    AnimatedTexture drift;
    // Turns metres into repeats, so a flow of 1 with a tile of 2 becomes 0.5. The sign is reversed
    // because moving the texture coordinates one way slides the picture the other way.
    drift.speed = -stream.flow / stream.material.tile;
    object.AddComponent<VelkoStudioAnimateTexture>().texturesToAnimate = {drift};
}

void AddMover(SceneObject& root, const MapPlan::Mover& mover) {
    SceneObject& object = PlaceChild(root, "Prop", mover.toWorld);
    const Ref<ModelInstance> model = mover.model->Instantiate(object);
    if (mover.watches)
        object.AddComponent<WatchPlayer>();
    // Independent of watches: a mover may get both components, either one, or, with a spin of 0
    // and no watching, neither.
    if (mover.spin != 0) {
        auto& turner = object.AddComponent<PickUpRotate>();
        turner.item = model->GetTransform();
        turner.rotateSpeed = mover.spin;
    }
}

void AddSign(SceneObject& root, const MapPlan::Sign& sign) {
    auto& label = root.CreateChild("Sign", sign.position).AddComponent<WorldText>();
    // The label's forward axis points away from the reader, opposite to the way the sign faces.
    label.GetTransform().SetRotation(Math::LookRotation(-sign.facing));
    label.text = sign.text;
    label.color = sign.color;
    label.style.fontSize = sign.size;
}

void AddMotes(SceneObject& root, const MapPlan::Motes& motes) {
    auto& system = root.CreateChild("Motes", motes.centre).AddComponent<ParticleSystem>();
    // Points the emitter's forward axis at the sky, so that a positive speed means rising. Its
    // local y then lies along the world's z.
    system.GetTransform().SetRotation(Math::LookRotation(Axis::Up, Axis::Forward));
    ParticleSettings& settings = system.settings;
    settings.texture = Texture("sprites/effects/dot");
    settings.loop = true;
    settings.maxParticles = motes.count;
    // Matches the rate to the longest life: 100 motes give 20 a second, and as none lives beyond 5
    // seconds, the maximum isn't exceeded.
    settings.rate = static_cast<float>(motes.count) / MoteSeconds;
    settings.shape = EmitterShape::Box;
    // Depth and height change places to undo the emitter's turn: a box of 10 by 6 by 4 is passed
    // as 10, 4, 6.
    settings.boxSize = {motes.box.x, motes.box.z, motes.box.y};
    settings.lifetime = {MoteSeconds * 0.7f, MoteSeconds};
    settings.speed = {motes.rise * 0.6f, motes.rise};
    settings.size = {motes.size * 0.6f, motes.size};
    // Clear at both ends, so motes fade in and out instead of popping.
    settings.colors = {motes.color.WithAlpha(0), motes.color, motes.color, motes.color.WithAlpha(0)};
}

/// The mesh keeps what can be walked to from where the player starts.
void AddNavigation(SceneObject& root, const MapFile& file) {
    for (const MapPlan::Leap& leap : file.Plan().leaps) {
        auto& link = root.CreateChild("Leap").AddComponent<NavLink>();
        link.start = leap.from;
        link.end = leap.to;
        link.bidirectional = leap.bothWays;
    }

    NavBakeSettings& settings = root.CreateChild("Navigation").AddComponent<NavSurface>().settings;
    // Takes in the solids, the floor and the walls, which AddSolids puts on this layer, and leaves
    // out the lid and the hazards.
    settings.layers = GameLayers::Mask(GameLayers::Environment);
    settings.agentHeight = WalkerHeight;
    settings.stepHeight = WalkerStep;
    // Only the first start is a seed, so ground that can't be reached from it is dropped even if
    // another start stands there.
    const JsonNode start = file.Match()["playerStarts"][0];
    settings.seeds = {{start[0].As<float>(), start[1].As<float>(), start[2].As<float>()}};
}

} // namespace

SceneObject& BuildMap(const MapFile& file) {
    const MapPlan& plan = file.Plan();
    Ref<SceneObject> root;
    // The callback captures root by reference and has to have run by the time BuildWhole returns,
    // since root is dereferenced straight afterwards.
    BuildWhole([&] {
        root = SceneObject::Create("Map");
        AddSolids(*root, plan);
        AddNavigation(*root, file);
        AddLighting(*root, plan);
        AddSurfaces(*root, plan);
        for (const MapPlan::Stream& stream : plan.streams)
            AddStream(*root, stream);
        for (const MapPlan::Mover& mover : plan.movers)
            AddMover(*root, mover);
        for (const MapPlan::Sign& sign : plan.signs)
            AddSign(*root, sign);
        for (const MapPlan::Motes& motes : plan.motes)
            AddMotes(*root, motes);
    });
    return *root;
}

} // namespace gloomers
