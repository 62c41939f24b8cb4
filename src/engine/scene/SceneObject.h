#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

/// Names one loaded scene. Objects of `Lasting` survive every load.
enum class SceneId : int { Lasting };

/// A named node of the scene: a Transform and any number of components. The World owns it.
///
/// A plain reference to an object or a component is good until the end of the frame; keep a Ref for longer.
class SceneObject final : public Tracked {
public:
    /// Makes a root object in the active scene.
    static SceneObject& Create(std::string name);
    /// Makes a child on this object's layer.
    SceneObject& CreateChild(std::string name, Vec3 localPosition = {});

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);
    /// Unique in the World, and rising in creation order.
    std::uint64_t Id() const { return transform->Id(); }
    Transform& GetTransform() const { return *transform; }
    SceneId GetScene() const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// On a live, active object this runs OnCreate and OnEnable; while a scene or template is being built, they wait.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ComponentType::Of<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    // T may be a component class, a base class or an interface. Searches start with this object itself.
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

    /// Calls `hook` on each component whose OnCreate has run, enabled or not, and logs what it throws.
    void Notify(std::string_view hookName, const std::function<void(Component&)>& hook);

private:
    friend class Component;
    friend class ObjectStore;
    friend class Transform;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    /// Whether its components' hooks may run.
    bool IsLive() const { return activeInHierarchy && !underConstruction; }
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    bool IsSearched(Include include) const { return activeSelf || include == Include::Hidden; }
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const;
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, Include include) const;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    SceneId scene = SceneId::Lasting; ///< Counts on roots only.
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool underConstruction = false;
    bool dying = false;
};

/// Destroys the object with its children at the end of this frame, or after `delay` game seconds.
void Destroy(SceneObject& object, float delay = 0);
/// Removes one component at the end of this frame.
void Destroy(Component& component);
/// Destroys the object inside this call.
void DestroyImmediate(SceneObject& object);
/// Lets the object's whole tree survive scene loads.
void DontDestroyOnLoad(SceneObject& object);

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : components)
        if (T* match = component->componentType->Cast<T>(*component))
            return match;
    return {};
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(Include include) const {
    for (const Transform* node = transform; node; node = node->Parent()) {
        const SceneObject& object = node->GetObject();
        if (&object != this && !object.activeInHierarchy && include == Include::ActiveOnly)
            continue;
        if (const Ref<T> match = object.GetComponent<T>())
            return match;
    }
    return {};
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Include include) const {
    Ref<T> match = GetComponent<T>();
    for (const Transform* child : transform->Children())
        if (!match && child->GetObject().IsSearched(include))
            match = child->GetObject().GetComponentInChildren<T>(include);
    return match;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Include include) const {
    std::vector<Ref<T>> found;
    CollectInChildren(found, include);
    return found;
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components)
        if (T* match = component->componentType->Cast<T>(*component))
            found.emplace_back(match);
}

template <class T>
void SceneObject::CollectInChildren(std::vector<Ref<T>>& found, Include include) const {
    Collect(found);
    for (const Transform* child : transform->Children())
        if (child->GetObject().IsSearched(include))
            child->GetObject().CollectInChildren(found, include);
}

template <class T>
Ref<T> Component::GetComponent() const {
    return GetObject().GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInParent(Include include) const {
    return GetObject().GetComponentInParent<T>(include);
}

template <class T>
Ref<T> Component::GetComponentInChildren(Include include) const {
    return GetObject().GetComponentInChildren<T>(include);
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return GetObject().GetComponents<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Include include) const {
    return GetObject().GetComponentsInChildren<T>(include);
}

} // namespace gloomers
