/*
 * Attaches the small parts of a match to scene objects: placed or hidden children, sensors,
 * solids, sounds, lamps, spinning models and cameras. A builder first makes an object with one of
 * the child helpers, then hangs parts on it, and gets back a reference where more remains to be
 * set. Nothing is kept between calls, so the scene objects hold all the state.
 */
#include "content/match/Fittings.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "match/actors/GameLayers.h"
#include "match/base/ConstantString.h"
#include "match/props/PickUpRotate.h"

#include <utility>

namespace gloomers::Fittings {

SceneObject& ChildAt(SceneObject& parent, std::string name, const Spot& spot) {
    SceneObject& child = parent.CreateChild(std::move(name), spot.position);
    child.GetTransform().SetLocalEulerAngles({0, spot.yaw, 0});
    return child;
}

SceneObject& HiddenChild(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& child = parent.CreateChild(std::move(name), position);
    child.SetActive(false);
    return child;
}

// This moves the object itself to the sensor layer. An object that must stay on its own layer
// needs a child to carry the sensor.
SphereCollider& AddSensor(SceneObject& object, float radius, Vec3 center) {
    object.SetLayer(GameLayers::Sensor);
    auto& trigger = object.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius;
    trigger.center = center;
    return trigger;
}

void AddBoxSensor(SceneObject& object, Vec3 size) {
    object.SetLayer(GameLayers::Sensor);
    auto& trigger = object.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = size;
    // Half the height lifts the box onto the object's origin: a size of {4, 4, 10} gets its centre
    // at y = 2 and spans 0 to 4.
    trigger.center = Axis::Up * (size.y / 2);
}

void AddSolid(SceneObject& parent, Vec3 size) {
    // The box gets a child of its own, so its layer and tag do not clash with a sensor on the
    // parent, as on the chest.
    SceneObject& solid = parent.CreateChild("Solid", Axis::Up * (size.y / 2));
    solid.SetLayer(GameLayers::Environment);
    solid.SetTag(ConstantString::GROUND_TAG);
    solid.AddComponent<BoxCollider>().size = size;
}

AudioSource& AddSound(SceneObject& object, std::string_view sound, float range) {
    auto& source = object.AddComponent<AudioSource>();
    // With an empty name the source is set up without a clip.
    if (!sound.empty())
        source.clip = AudioClip::Load("sounds/" + std::string(sound));
    source.spatialBlend = 1;
    source.minDistance = range / 8;
    source.maxDistance = range;
    return source;
}

void AddLamp(SceneObject& parent, Vec3 position, Color color, float range) {
    auto& lamp = parent.CreateChild("Lamp", position).AddComponent<Light>();
    lamp.color = color;
    lamp.range = range;
    lamp.intensity = 0.45f;
}

SceneObject& AddSpinningModel(SceneObject& parent, std::string_view model, Vec3 position, float scale) {
    constexpr float degreesPerSecond = 90;
    // Scale and turning stay on this child, so the parent's sensor and markers are left as they
    // are.
    SceneObject& spinner = parent.CreateChild("Spinner", position);
    spinner.GetTransform().SetLocalScale(Vec3(scale));
    AddModel(spinner, model);
    auto& turner = spinner.AddComponent<PickUpRotate>();
    turner.item = spinner.GetTransform();
    turner.rotateSpeed = degreesPerSecond;
    return spinner;
}

Camera& AddCamera(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& object = HiddenChild(parent, std::move(name), position);
    object.SetTag("MainCamera");
    object.AddComponent<AudioListener>();
    auto& camera = object.AddComponent<Camera>();
    camera.cullingMask = ~GameLayers::Mask(GameLayers::ViewModel);
    return camera;
}

} // namespace gloomers::Fittings
