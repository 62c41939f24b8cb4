#pragma once

#include "engine/scene/Component.h"

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace gloomers {

/// What the engine knows of one concrete component class.
struct ComponentType {
    std::size_t index; ///< Dense, from 0.
    // Only the classes that override a per-frame hook are called for it.
    bool hasFixedUpdate;
    bool hasUpdate;
    bool hasLateUpdate;

    template <class T>
    static const ComponentType& Of() {
        using Inherited = void (Component::*)();
        static const ComponentType type{NextIndex(),
                                        !requires {requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; },
        !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; },
};
return type;
} // namespace gloomers

/// `component`, which is of this class, as a T; or null. Asks the runtime only once for each pair of classes.
template <class T>
T* Cast(Component& component) const {
    enum class Answer : char { Unknown, No, Yes };
    static std::vector<Answer> answers;
    if (index >= answers.size())
        answers.resize(index + 1);
    if (answers[index] == Answer::Unknown)
        answers[index] = dynamic_cast<T*>(&component) ? Answer::Yes : Answer::No;
    if (answers[index] == Answer::No)
        return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(&component);
    else
        return dynamic_cast<T*>(&component);
}

private:
static std::size_t NextIndex() {
    static std::size_t count = 0;
    return count++;
}
}
;

} // namespace gloomers
