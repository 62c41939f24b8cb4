#include "match/actors/GameLayers.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "match/base/ConstantString.h"

namespace gloomers::GameLayers {
namespace {

struct LayerRule {
    int layer;
    std::string_view name;
    LayerMask meets; ///< Two layers collide when each lists the other.
};

} // namespace

void Register() {
    constexpr LayerMask actors = Mask(Human, Monster);
    // Actors do not meet each other: a crowd of them would be a contact for every pair.
    constexpr LayerMask metByActors = Mask(Default, Weapon, Item, Sensor, Environment);
    const LayerRule rules[] = {
        {Human, ConstantString::HUMAN_TAG, metByActors | Mask(Bite)},
        {Monster, ConstantString::MONSTER_LAYER, metByActors},
        {Weapon, "Weapon", actors},
        {Item, "Item", actors},
        {Projectile, "Projectile", Mask(Default, Environment)},
        {Sensor, "Sensor", actors},
        {Bite, "Bite", Mask(Human)},
        {ViewModel, "ViewModel", 0},
        {Environment, ConstantString::ENVI_LAYER, actors | Mask(Default, Projectile)},
    };
    for (const LayerRule& rule : rules) {
        Layers::Define(rule.layer, rule.name);
        for (int other = 0; other < Layers::Count; ++other)
            if (!Layers::Contains(rule.meets, other))
                Physics::IgnoreLayerCollision(rule.layer, other);
    }
}

} // namespace gloomers::GameLayers
