#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactTracker.h"

#include <memory>
#include <vector>

namespace gloomers {

class Simulation;
class World;

/// The physics system: each step it moves the bodies, then sends the collision and trigger notices.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();

    static PhysicsWorld& Current();

    ColliderIndex colliders;

private:
    void Step();
    std::vector<Contact> FindTriggerTouches();

    std::unique_ptr<Simulation> simulation;
    ContactTracker collisions{ContactTracker::Kind::Collision};
    ContactTracker triggers{ContactTracker::Kind::Trigger};
};

} // namespace gloomers
