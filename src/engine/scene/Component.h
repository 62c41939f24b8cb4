#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

class Collider;
class SceneObject;
class Transform;
struct Collision;
struct ComponentType;
struct ControllerColliderHit;

/// Names a started routine, to stop it or to ask about it. The default one names none.
enum class RoutineId : std::uint64_t { None };

/// Whether a search looks at hidden objects too.
enum class Include { ActiveOnly, Hidden };

/// A piece of behaviour or data on a SceneObject. Include SceneObject.h to use the GetComponent family.
///
/// The constructor runs before the component has an object; anything that needs one belongs in OnCreate.
class Component : public Tracked {
public:
    /// Runs once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Runs only if OnCreate did. The object's children and other components are still there.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    SceneObject& GetObject() const { return *ownerObject; }
    Transform& GetTransform() const { return *ownerTransform; }
    /// Unique in the World, and rising in creation order.
    std::uint64_t Id() const { return componentId; }
    bool CompareTag(std::string_view tag) const;

    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return hookState.running; }

    // The same searches as on the object.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent(Include include = Include::ActiveOnly) const;
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const;

    /// Runs `routine` up to its first wait. It ends when the object is hidden or the component destroyed; on an object
    /// that is hidden already it never starts.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId routine) const;

    /// Calls `action` after `delay` game seconds. Timers run on while the object is hidden.
    void Invoke(std::string name, float delay, std::function<void()> action);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> action);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();

    /// Calls `hook`, and logs what it throws under this component's name.
    void Notify(std::string_view hookName, const std::function<void(Component&)>& hook);

private:
    friend class ObjectStore;
    friend class SceneObject;
    friend class Scheduler;

    struct HookState {
        bool created = false;
        bool running = false;
        bool started = false;
        bool dying = false;
        bool hasRoutines = false;
    };

    /// Runs whichever of OnCreate, OnEnable and OnDisable the present state calls for.
    void SyncHooks();
    void RunHook(std::string_view hookName, void (Component::*hook)());
    void ReportFailure(std::string_view hookName) const;

    SceneObject* ownerObject = nullptr;
    Transform* ownerTransform = nullptr;
    const ComponentType* componentType = nullptr;
    std::uint64_t componentId = 0;
    HookState hookState;
    bool enabledSelf = true;
};

} // namespace gloomers
