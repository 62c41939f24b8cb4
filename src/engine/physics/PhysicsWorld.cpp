/*
 * Ties physics to the World's phases: PhysicsStep runs Step, and Tweens blends the shown poses
 * between steps. Step lets the simulation move the bodies before it looks for trigger touches.
 * Each kind of touch has its own tracker, so their histories stay apart.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace gloomers {

PhysicsWorld::PhysicsWorld(World& world) : simulation(std::make_unique<Simulation>(colliders)) {
    world.On(Phase::PhysicsStep, [this] { Step(); });
    world.On(Phase::Tweens, [this, &clock = world.GetClock()] {
        simulation->Interpolate(static_cast<float>(clock.Now() - clock.FixedNow()) / Time::FixedDelta);
    });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().Slot<PhysicsWorld>();
}

void PhysicsWorld::Step() {
    collisions.Report(simulation->Step());
    triggers.Report(FindTriggerTouches());
}

std::vector<Contact> PhysicsWorld::FindTriggerTouches() {
    std::vector<Contact> touches;
    for (const ColliderProxy* mover : colliders.Movers()) {
        const LayerMask layers = colliders.MetBy(mover->layer);
        for (const ColliderProxy* other : colliders.Near(mover->shape.centre, mover->shape.Reach(), layers)) {
            // Two movers find each other, so only the lower serial reports the pair: 3 reports 7,
            // and 7 skips 3. Equality drops the mover itself.
            const bool isFoundFromOtherSide = other->isMover && other->serial <= mover->serial;
            if (isFoundFromOtherSide || !(mover->collider.isTrigger || other->collider.isTrigger))
                continue;
            // Without the null check, any two colliders that have no body would count as one
            // thing.
            const bool isSameThing = (mover->body && mover->body == other->body) ||
                                     &mover->collider.GetObject() == &other->collider.GetObject();
            if (!isSameThing && Overlap(mover->shape, other->shape))
                touches.emplace_back(*mover, *other);
        }
    }
    return touches;
}

} // namespace gloomers
