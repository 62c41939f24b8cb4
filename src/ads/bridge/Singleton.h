#pragma once

#include "ads/bridge/AdLog.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"

namespace gloomers::KEVO {

/// The base of the library's managers: found or created on first use. Main thread only.
template <class T>
class Singleton : public Component {
public:
    /// Nothing is created while a scene is torn down: without an instance this then throws EmptyRefError.
    static T& Instant() {
        Ref<T>& instance = Stored();
        if (instance)
            return *instance;
        AdLog::Warning("==> Singleton doesnt exist!!! <==");
        instance = FindObjectOfType<T>();
        if (!instance && !World::Current().IsTearingDown()) {
            instance = SceneObject::Create("Singleton_" + TypeName<T>()).template AddComponent<T>();
            AdLog::Warning("==> Auto create {} !!! <==", ShortTypeName<T>());
        }
        return *instance;
    }

    /// The instance, if there is one already.
    static Ref<T> Existing() { return Stored(); }

    /// An override calls this first, and goes on only if `IsInstance`.
    void OnCreate() override {
        Ref<T>& instance = Stored();
        if (instance && &instance->GetObject() != &GetObject())
            Destroy(GetObject());
        else
            instance = GetComponent<T>();
    }

protected:
    /// False for a second instance, which is about to be destroyed.
    bool IsInstance() const { return Stored().Get() == this; }

private:
    struct Slot {
        Ref<T> _instant;
    };

    static Ref<T>& Stored() { return World::Current().Slot<Slot>()._instant; }
};

/// A manager that outlives scene loads.
template <class T>
class LastingSingleton : public Singleton<T> {
public:
    void OnCreate() final {
        Singleton<T>::OnCreate();
        if (!this->IsInstance())
            return;
        DontDestroyOnLoad(this->GetObject());
        OnInstanceCreated();
    }

protected:
    /// The creation step of the one instance. A second instance never gets it.
    virtual void OnInstanceCreated() {}
};

} // namespace gloomers::KEVO
