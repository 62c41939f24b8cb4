/*
 * Lends out copies of templates and takes them back hidden. Each stock keeps its template and a
 * queue of resting copies, while the copies map remembers by object id which stock a copy belongs
 * to and whether it is out. Spawn and Despawn move a copy between the two states, and that flag
 * makes a repeated return harmless.
 */
#include "engine/scene/Pool.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"

namespace gloomers {

void Pool::Add(Template source, int preload) {
    Stock& stock = stocks[std::string(source.Name())];
    stock.source = std::move(source);
    for (int i = 0; i < preload; ++i)
        stock.free.emplace_back(MakeHiddenCopy(stock));
}

SceneObject& Pool::MakeHiddenCopy(Stock& stock) {
    SceneObject* copy = nullptr;
    BuildWhole([&] {
        copy = &stock.source.Instantiate(&GetTransform());
        copy->SetActive(false);
    });
    // The stock pointer stays good as more are added, because map nodes do not move.
    copies[copy->Id()] = {copy, &stock};
    return *copy;
}

Ref<SceneObject> Pool::Spawn(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
    const auto found = stocks.find(name);
    if (found == stocks.end()) {
        Log::Error("The pool \"{}\" has no \"{}\"", GetObject().Name(), name);
        return {};
    }
    Stock& stock = found->second;
    // Resting copies may have been destroyed elsewhere, which leaves empty Refs.
    std::erase(stock.free, nullptr);
    if (stock.free.empty())
        stock.free.emplace_back(MakeHiddenCopy(stock));

    // The longest-resting copy first: whoever still holds the one just returned gets to see it hidden.
    SceneObject& copy = *stock.free.front();
    stock.free.erase(stock.free.begin());
    copies[copy.Id()].spawned = true;
    // Placed while still hidden, so hooks run by SetActive see the new parent and pose.
    copy.GetTransform().SetParent(parent ? parent : &GetTransform(), Keep::LocalPose);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    copy.SetActive(true);
    return copy;
}

void Pool::Despawn(SceneObject& object) {
    const auto found = copies.find(object.Id());
    // Reads and clears the flag in one step. A stranger or an already returned copy gives null.
    Stock* home = found != copies.end() && std::exchange(found->second.spawned, false) ? found->second.stock : nullptr;
    object.SetActive(false);
    if (home) {
        object.GetTransform().SetParent(&GetTransform(), Keep::LocalPose);
        home->free.emplace_back(object);
    }
}

void Pool::DespawnAll() {
    // Destroyed copies keep their entry, hence the test of the Ref.
    for (const auto& [id, copy] : copies)
        if (copy.spawned && copy.object)
            Despawn(*copy.object);
}

bool Pool::IsSpawned(const SceneObject& object) const {
    const auto found = copies.find(object.Id());
    return found != copies.end() && found->second.spawned;
}

Pool& Pools::Create(std::string name) {
    return SceneObject::Create(std::move(name)).AddComponent<Pool>();
}

Ref<Pool> Pools::Get(std::string_view name) {
    // Pools on inactive objects are not found; among equal names the oldest wins.
    for (const Ref<Pool>& pool : FindObjectsOfType<Pool>())
        if (pool->GetObject().Name() == name)
            return pool;
    return {};
}

} // namespace gloomers
