#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gloomers {

/// Names one subscription to an Event.
enum class Subscription : std::uint64_t { None };

/// A multicast. Handlers run in the order they were added, and a subscription ends with its owner.
///
/// Handlers may add and remove subscriptions, or raise the event again. One added during a raise is first called by
/// the next; one removed during a raise is not called any more. A handler that throws ends the raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Add(const Tracked* owner, Handler handler) { return Append(owner->GetLifetime(), std::move(handler)); }

    template <class Owner, class Base, class Result, class... Params>
    Subscription Add(Owner* owner, Result (Base::*method)(Params...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// For a handler that refers to nothing that could end before the event does.
    Subscription Add(Handler handler) { return Append(std::nullopt, std::move(handler)); }

    void Remove(Subscription subscription) {
        RemoveIf([&](const Entry& entry) { return entry.id == subscription; });
    }
    /// Ends every subscription of `owner`.
    void Remove(const Tracked* owner) {
        RemoveIf([&](const Entry& entry) { return entry.owner == owner->GetLifetime(); });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    std::size_t Count() const {
        return entries ? std::ranges::count_if(*entries, [](const auto& entry) { return entry->IsLive(); }) : 0;
    }

    void Raise(Args... args) const {
        // Changes replace the list, so this one stays whole even if a handler destroys the event.
        const auto current = entries;
        if (!current)
            return;
        for (const auto& entry : *current)
            if (entry->IsLive())
                entry->handler(args...);
    }

private:
    struct Entry {
        Subscription id = Subscription::None;
        std::optional<Lifetime> owner;
        Handler handler;

        bool IsLive() const { return id != Subscription::None && (!owner || owner->IsAlive()); }
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    Subscription Append(std::optional<Lifetime> owner, Handler handler) {
        auto list = entries ? std::make_shared<List>(*entries) : std::make_shared<List>();
        std::erase_if(*list, [](const auto& entry) { return !entry->IsLive(); });
        const Subscription id{++lastId};
        list->push_back(std::make_shared<Entry>(Entry{id, owner, std::move(handler)}));
        entries = std::move(list);
        return id;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!entries)
            return;
        for (const auto& entry : *entries)
            if (matches(*entry))
                entry->id = Subscription::None;
    }

    std::shared_ptr<const List> entries;
    std::uint64_t lastId = 0;
};

} // namespace gloomers
