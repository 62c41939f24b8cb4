// What there is to take, open and poke on the range.

#include "content/effects/Effects.h"
#include "content/match/Fittings.h"
#include "content/match/MatchTemplates.h"
#include "content/range/RangeParts.h"
#include "content/ui/Kit.h"
#include "content/weapons/GunDefinition.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/JsonNode.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/scene/Find.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Canvas.h"
#include "match/actors/GameLayers.h"
#include "match/base/ConstantString.h"
#include "match/weapons/ExplosionEffect.h"
#include "shooter/animation/Modifiers.h"
#include "shooter/animation/ProceduralAnimation.h"
#include "shooter/animation/ProceduralAnimator.h"
#include "shooter/audio/AudioFilterArea.h"
#include "shooter/audio/AudioProfile.h"
#include "shooter/damage/Explosive.h"
#include "shooter/hud/GetName.h"
#include "shooter/inventory/Door.h"
#include "shooter/inventory/Interactable.h"
#include "shooter/inventory/Pickupable.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/weapons/FirearmData.h"

namespace gloomers::RangeParts {
namespace {

using namespace Ferrox;

/// The game's explosions hurt only its own monsters. This adds one of the framework's, set off by the player.
class FrameworkBlast : public Component {
public:
    // Runs at each enabling, so an explosion that comes out of the pool again sets off a new
    // blast. The blast is an object of its own, apart from the pooled effect.
    void OnEnable() override {
        auto& blast = PlaceObject("Blast", GetTransform().Position(), GameLayers::Default).AddComponent<Explosive>();
        blast.type = ExplosionType::Standard;
        blast.layerMask = GameLayers::Mask(GameLayers::Monster);
        blast.radius = 3.5f;
        blast.damage = 220;
        blast.force = 14;
        // Credits the player with the damage, and has to come before Explode. With no
        // CharacterManager in the scene the blast goes off without a source.
        if (const auto thrower = FindObjectOfType<CharacterManager>())
            blast.source = thrower->actor;
        blast.Explode(0.0f);
    }
};

/// An object that the player's hand finds.
SceneObject& PlaceUsable(const char* name, Vec3 position) {
    // This is the layer that AddWeaponHolder lets the hand search. The trigger lets the player
    // walk through the sphere instead of bumping into it.
    SceneObject& object = PlaceObject(name, position, GameLayers::Weapon);
    object.AddComponent<SphereCollider>().isTrigger = true;
    return object;
}

/// Shows the object's name above it, facing the start of the range.
void AddNamePlate(SceneObject& object) {
    // Turns the plate's 400 by 80 layout units into 2 by 0.4 m, so the text can be laid out large
    // and still fit above a pickup.
    constexpr float metresPerUnit = 0.005f;
    SceneObject& plate = Kit::Node(object, "Name Plate", Placement::Centered({}, {400, 80}));
    plate.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    plate.GetTransform().SetLocalPosition(Axis::Up);
    plate.GetTransform().SetLocalScale(Vec3(metresPerUnit));
    // The label starts empty; GetName is handed it to write the name into.
    plate.AddComponent<GetName>().text = Kit::Label(plate, "Name", Placement::Fill(), "", 64);
}

// Makes what all pickups share and returns the component, so that the caller can say what is
// taken: an item, or ammo with its profile and amount.
Pickupable& AddPickup(const char* name, Vec3 position, std::string_view model, float scale) {
    SceneObject& object = PlaceUsable(name, position);
    Fittings::AddSpinningModel(object, model, {}, scale);
    AddNamePlate(object);
    auto& pickup = object.AddComponent<Pickupable>();
    pickup.displayName = name;
    pickup.interactSound = AudioProfile::Flat("sounds/player/Pickup");
    return pickup;
}

void AddPickups(const JsonNode& layout) {
    AddPickup("Grenades", layout.Get<Vec3>("grenades"), "models/held/Grenade", 5).item =
        Templates::Get("Weapons/Grenade");
    AddPickup("Mallet", layout.Get<Vec3>("mallet"), "models/held/Mallet", 1.6f).item = Templates::Get("Weapons/Melee");
    for (const Vec3& position : layout["ammo"].AsList<Vec3>()) {
        Pickupable& charges = AddPickup("Charges", position, "models/pickups/Bullet", 0.7f);
        charges.type = PickableType::Ammo;
        // Read from the gun's own preset, so the charges keep fitting the Lazer if its ammo type
        // changes.
        charges.ammoProfile = GunDefinition::Get("Lazer").preset->ammoType;
        charges.ammoAmount = 60;
    }
}

void AddDoor(Vec3 position) {
    // Thickness, height and width. The door's object sits at half the height, 1.7 above the given
    // position, so that the hand finds it at the middle and not at the floor.
    constexpr Vec3 leafSize{0.2f, 3.4f, 2.3f};
    SceneObject& frame = PlaceUsable("Door", position + Axis::Up * (leafSize.y / 2));
    // Half the size down and back, at {0, -1.7, -1.15}: the bottom corner of one side edge.
    // Turning this object swings the door about its edge and not about its middle.
    SceneObject& hinge = frame.CreateChild("Hinge", Vec3{0, -leafSize.y, -leafSize.z} / 2.0f);
    AddModel(hinge, "models/range/Door");
    // The solid part hangs on the hinge too, so it swings along with the model. Moving it forward
    // by 1.15 cancels the hinge's shift and centres it on the frame again.
    Fittings::AddSolid(hinge.CreateChild("Leaf", Axis::Forward * (leafSize.z / 2)), leafSize);
    frame.AddComponent<Door>().pivot = hinge.GetTransform();
}

// Both audio areas share this one box, a trigger that can be walked into, so echo and muffling
// cover the same space.
void AddEchoRoom(Vec3 centre) {
    SceneObject& room = PlaceObject("Echo Room", centre, GameLayers::Sensor);
    auto& zone = room.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {7, 4, 7};
    room.AddComponent<AudioReverbArea>().preset = ReverbPreset::Cave;
    room.AddComponent<AudioLowPassArea>().cutoffFrequency = 3000;
}

/// It bobs by itself, and bounces when it is poked.
void AddDuck(Vec3 position) {
    using namespace Animation;
    // The stand keeps the sphere that the hand finds and stays still, while only the child below
    // it is animated. That child starts at 0.6 - 0.45 = 0.15 above the given position.
    SceneObject& stand = PlaceUsable("Duck", position + Axis::Up * 0.6f);
    SceneObject& duck = stand.CreateChild("Bobbing", Axis::Down * 0.45f);
    duck.GetTransform().SetLocalEulerAngles({0, 220, 0});
    AddModel(duck, "models/props/Duck")->GetTransform().SetLocalScale(Vec3(0.5f));
    duck.AddComponent<ProceduralAnimator>();

    SceneObject& clip = duck.CreateChild("Clip");
    clip.AddComponent<ProceduralAnimationModifiersManager>();
    clip.AddComponent<ProceduralAnimation>().Name = "Bob";
    // The wave makes the steady bob, and the spring beside it adds the bounce. Both sit on one
    // clip, so a poke plays on top of the bobbing.
    auto& wave = clip.AddComponent<WaveModifier>();
    wave.speed = 2;
    wave.position.amount = {0, 0.1f, 0};
    wave.rotation.amount = {0, 0, 6};
    wave.rotation.speed = {1, 1, 0.7f};
    auto& spring = clip.AddComponent<SpringModifier>();
    spring.position.value = {0, 0.6f, 0};
    spring.rotation.value = {35, 0, 0};

    AudioSource& squeak = Fittings::AddSound(stand, "level/Squeak", 30);
    auto& poke = stand.AddComponent<Interactable>();
    poke.interactionName = "Poke the duck";
    // One poke triggers both the spring and the squeak. Their objects hang under the stand, as
    // this component does, so they belong to the same tree as the event that points at them.
    poke.OnInteract.Add(&spring, &SpringModifier::Trigger);
    poke.OnInteract.Add(&squeak, &AudioSource::Play);
}

} // namespace

// The layout has to provide "grenades", "mallet", "ammo", "door", "echoRoom" and "duck"; "ammo" is
// a list and may be empty, the others are single positions.
void AddFurnishings(const JsonNode& layout) {
    AddPickups(layout);
    AddDoor(layout.Get<Vec3>("door"));
    AddEchoRoom(layout.Get<Vec3>("echoRoom"));
    AddDuck(layout.Get<Vec3>("duck"));
}

// Stocks the pool as for a match, then adds the range's own template under ROCKET_EXP, a name that
// StockProjectiles has already used. Keep this order, with the range's version last. It sets no
// damage on ExplosionEffect and brings a FrameworkBlast, which can hurt the framework's actors.
void AddGrenadePool() {
    Pool& pool = Pools::Create(ConstantString::BAZOOKA_BULLETS);
    StockProjectiles(pool);
    pool.Add(Template(ConstantString::ROCKET_EXP, [](SceneObject& root) {
        root.AddComponent<ExplosionEffect>().audioSource = Fittings::AddSound(root, "hits/Explosion", 160);
        Effects::AddExplosion(root);
        root.AddComponent<FrameworkBlast>();
    }));
}

} // namespace gloomers::RangeParts
