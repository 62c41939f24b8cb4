#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace gloomers {

namespace detail {

/// The World's slot for the one instance of T.
template <class T>
struct SingletonSlot {
    Ref<T> instance;

    static Ref<T>& Stored() { return World::Current().Slot<SingletonSlot>().instance; }

    static Ref<T> Find() {
        Ref<T>& stored = Stored();
        if (!stored)
            stored = FindObjectOfType<T>();
        return stored;
    }
};

} // namespace detail

/// The base of a component that a scene has once, and that is created when it is first asked for.
template <class T>
class Singleton : public Component {
public:
    /// Nothing is created while a scene is torn down: without an instance this then throws EmptyRefError.
    static T& Ins() {
        Ref<T> instance = Existing();
        if (!instance && !World::Current().IsTearingDown()) {
            instance = SceneObject::Create(TypeName<T>() + " (Singleton)").template AddComponent<T>();
            detail::SingletonSlot<T>::Stored() = instance;
        }
        return *instance;
    }

    /// The instance, if there is one already.
    static Ref<T> Existing() { return detail::SingletonSlot<T>::Find(); }
};

namespace yonta_base {

/// The base of a manager that a scene must place: it is found, never created.
template <class T>
class Singleton : public Component {
public:
    bool dontDestroyOnLoad = false;

    /// Warns and is empty when no scene holds one.
    static Ref<T> Instance() {
        const Ref<T> instance = Existing();
        if (!instance)
            Log::Warning("[SINGLETON] The class {} could not be found in the scene!", TypeName<T>());
        return instance;
    }

    /// The same without the warning, for callers that can do without.
    static Ref<T> Existing() { return detail::SingletonSlot<T>::Find(); }

    /// An override calls this first, and goes on only if `IsInstance`.
    void OnCreate() override {
        Ref<T>& stored = detail::SingletonSlot<T>::Stored();
        if (!stored)
            stored = static_cast<T*>(this);
        if (!IsInstance()) {
            Log::Warning("[SINGLETON] There is more than one instance of class {} in the scene!", TypeName<T>());
            Destroy(GetObject());
        } else if (dontDestroyOnLoad) {
            DontDestroyOnLoad(GetObject());
        }
    }

protected:
    /// False for a second instance, which is about to be destroyed.
    bool IsInstance() const { return detail::SingletonSlot<T>::Stored().Get() == this; }
};

} // namespace yonta_base

} // namespace gloomers
