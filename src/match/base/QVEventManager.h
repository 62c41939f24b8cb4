#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <typeindex>
#include <utility>

/// The typed event bus: synchronous notices between objects that hold no reference to each other.
namespace gloomers::TessalyV01 {

class QVEventListenerBase {
public:
    virtual ~QVEventListenerBase() = default;
};

/// An implementer is also a `Tracked` (any component is), so that the bus drops it once it is destroyed.
template <class T>
class QVEventListener : public QVEventListenerBase {
public:
    virtual void OnQVEvent(T event) = 0;
};

class QVEventManager {
public:
    /// A second registration changes nothing.
    template <class T>
    static void AddListener(QVEventListener<T>& listener) {
        Add(typeid(T), listener);
    }

    template <class T>
    static void RemoveListener(QVEventListener<T>& listener) {
        Remove(typeid(T), listener);
    }

    /// Calls the listeners inside this call, the last registered first. One that throws ends the round.
    template <class T>
    static void TriggerEvent(T event) {
        ForEach(typeid(T), [&event](QVEventListenerBase& listener) {
            static_cast<QVEventListener<T>&>(listener).OnQVEvent(event);
        });
    }

    static bool SubscriptionExists(std::type_index eventType, const QVEventListenerBase& listener);

private:
    static void Add(std::type_index eventType, QVEventListenerBase& listener);
    static void Remove(std::type_index eventType, const QVEventListenerBase& listener);
    static void ForEach(std::type_index eventType, const std::function<void(QVEventListenerBase&)>& call);
};

namespace EventRegister {

template <class T>
void QVEventStartListening(QVEventListener<T>& listener) {
    QVEventManager::AddListener(listener);
}

template <class T>
void QVEventStopListening(QVEventListener<T>& listener) {
    QVEventManager::RemoveListener(listener);
}

} // namespace EventRegister

/// Listens on behalf of an owner that is no listener itself, from its construction on.
template <class TOwner, class TTarget, class TEvent>
class QVEventListenerWrapper : public Tracked, public QVEventListener<TEvent> {
public:
    QVEventListenerWrapper(TOwner owner, std::function<void(TTarget)> callback)
        : owner(std::move(owner)), callback(std::move(callback)) {
        RegisterCallbacks(true);
    }

    void OnQVEvent(TEvent event) override {
        TTarget target = OnEvent(std::move(event));
        // A copy, because the callback may dispose of this wrapper.
        if (const auto call = callback)
            call(std::move(target));
    }

    virtual void Dispose() {
        RegisterCallbacks(false);
        callback = nullptr;
    }

    void RegisterCallbacks(bool listen) {
        if (listen)
            QVEventManager::AddListener<TEvent>(*this);
        else
            QVEventManager::RemoveListener<TEvent>(*this);
    }

protected:
    /// Turns an event into the callback's argument.
    virtual TTarget OnEvent(TEvent /*event*/) { return {}; }

    TOwner owner;

private:
    std::function<void(TTarget)> callback;
};

/// An event that is only a name.
struct QVGameEvent {
    std::string EventName;

    static void Trigger(std::string name) { QVEventManager::TriggerEvent(QVGameEvent{std::move(name)}); }
};

} // namespace gloomers::TessalyV01
