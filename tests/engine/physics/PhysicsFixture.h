#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

namespace gloomers {

/// Writes down the beginnings and ends of its object's contacts, as "enter Name" and the like.
class ContactDiary : public Component {
public:
    std::vector<std::string> entries;
    int stays = 0;
    Vec3 lastNormal;

    void OnTriggerEnter(Collider& other) override { entries.push_back("enter " + other.GetObject().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { entries.push_back("exit " + other.GetObject().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        entries.push_back("hit " + collision.collider->GetObject().Name());
        lastNormal = collision.normal;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override {
        entries.push_back("leave " + collision.collider->GetObject().Name());
    }
};

/// A World that takes one physics step a frame, and quick ways to furnish it.
class PhysicsFixture : public WorldFixture {
public:
    PhysicsFixture() { frameTime = 0.02; }

    template <class T>
    static T& Add(std::string name, Vec3 position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    static BoxCollider& AddBox(Vec3 centre, Vec3 size, Vec3 turn = {}) {
        auto& box = Add<BoxCollider>("Box", centre);
        box.size = size;
        box.GetTransform().SetEulerAngles(turn);
        return box;
    }

    /// Its top is at height zero.
    static BoxCollider& AddFloor(float width = 200) { return AddBox({0, -0.5f, 0}, {width, 1, width}); }

    static RigidBody& AddBall(Vec3 position, float radius = 0.5f) {
        auto& ball = Add<SphereCollider>("Ball", position);
        ball.radius = radius;
        return ball.GetObject().AddComponent<RigidBody>();
    }
};

} // namespace gloomers
