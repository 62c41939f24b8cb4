/*
 * Keeps a listener list for each event type in the current World, and calls through it. Every
 * access goes through ListenersOf, so even a mere query may shorten a list or create an empty one.
 */
#include "match/base/QVEventManager.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace gloomers::TessalyV01 {
namespace {

using Listeners = std::vector<Ref<QVEventListenerBase>>;

struct Subscribers {
    std::unordered_map<std::type_index, Listeners> byEventType;
};

/// In the order of registration, without those that have been destroyed.
Listeners& ListenersOf(std::type_index eventType) {
    Listeners& listeners = World::Current().Slot<Subscribers>().byEventType[eventType];
    std::erase_if(listeners, [](const auto& listener) { return !listener; });
    return listeners;
}

} // namespace

bool QVEventManager::SubscriptionExists(std::type_index eventType, const QVEventListenerBase& listener) {
    // Listeners are compared by address, so two equal objects still count as two.
    return std::ranges::any_of(ListenersOf(eventType), [&](const auto& other) { return other.Get() == &listener; });
}

void QVEventManager::Add(std::type_index eventType, QVEventListenerBase& listener) {
    if (!SubscriptionExists(eventType, listener))
        ListenersOf(eventType).emplace_back(listener);
}

void QVEventManager::Remove(std::type_index eventType, const QVEventListenerBase& listener) {
    std::erase_if(ListenersOf(eventType), [&](const auto& other) { return other.Get() == &listener; });
}

void QVEventManager::ForEach(std::type_index eventType, const std::function<void(QVEventListenerBase&)>& call) {
    // Listeners may register, leave and send while they are called.
    const Listeners round = ListenersOf(eventType);
    // The copy keeps this loop valid while the live list changes. Each entry is checked again just
    // before its call, because an earlier listener may have destroyed or removed it. One that
    // registers during the round is not in the copy and first hears the next event.
    for (const auto& listener : std::views::reverse(round))
        if (listener && SubscriptionExists(eventType, *listener))
            call(*listener);
}

} // namespace gloomers::TessalyV01
