#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace gloomers {

/// Thrown when an empty Ref is used.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Tells whether one Tracked object is still there. Safe to copy on any thread; read it on the main thread only.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return counter && *counter == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::uint64_t* counter = nullptr; ///< Outlives every object; counts up when its present user expires.
    std::uint64_t generation = 0;
};

/// The base of everything that a Ref can point to or that can own a subscription. Main thread only.
class Tracked {
public:
    virtual ~Tracked() { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }
    bool IsAlive() const { return lifetime.IsAlive(); }

protected:
    Tracked();

    /// Empties every Ref to this object, ahead of its destructor.
    void Expire();

private:
    Lifetime lifetime;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const char* signature);
}

/// A handle that reads empty once its target is destroyed, and throws EmptyRefError when it is used while empty.
///
/// T is a Tracked class or an interface that one implements. It may be incomplete where the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), lifetime(object ? LifetimeOf(*object) : Lifetime{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), lifetime(other.GetLifetime()) {}

    /// Null when empty.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime.IsAlive()) [[unlikely]]
            detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return *target;
    }

    /// The same target as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    Lifetime GetLifetime() const { return lifetime; }

    /// All empty Refs are equal. As keys of a map use SceneObject::Id or Component::Id, which never change.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    static Lifetime LifetimeOf(const U& object) {
        if constexpr (std::is_base_of_v<Tracked, U>)
            return object.GetLifetime();
        else
            return dynamic_cast<const Tracked&>(object).GetLifetime();
    }

    T* target = nullptr;
    Lifetime lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

} // namespace gloomers
