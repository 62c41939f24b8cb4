#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace gloomers::Ferrox {

/// The base of a manager that a scene may place. The first one is the instance, and a later one destroys its object.
template <class T>
class SceneInstance : public Component {
public:
    /// Empty when no scene has placed one.
    static Ref<T> Instance() { return Stored(); }

    /// An override calls this first, and goes on only if `IsInstance`.
    void OnCreate() override {
        if (Stored())
            Destroy(GetObject());
        else
            Stored() = static_cast<T*>(this);
    }

protected:
    bool IsInstance() const { return Stored().Get() == this; }

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Stored() { return World::Current().Slot<Slot>().instance; }
};

} // namespace gloomers::Ferrox
