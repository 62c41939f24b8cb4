#pragma once

#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <vector>

namespace gloomers::Ferrox {

/// An action map whose notices can go to listeners of one interface. A listener must be removed before it ends.
template <class TListener>
class ActionMapView {
public:
    using Listener = TListener;

    explicit ActionMapView(InputActionMap& map) : map(map) {}
    ActionMapView(const ActionMapView&) = delete;
    ActionMapView& operator=(const ActionMapView&) = delete;

    InputActionMap& Get() const { return map; }
    void Enable() { map.Enable(); }
    void Disable() { map.Disable(); }
    bool enabled() const { return map.IsEnabled(); }

    /// A second registration is ignored.
    void AddCallbacks(Listener& listener) {
        if (!IsListed(&listener))
            listeners.push_back(&listener);
    }
    void RemoveCallbacks(Listener& listener) { std::erase(listeners, &listener); }
    void SetCallbacks(Listener& listener) { listeners = {&listener}; }

protected:
    /// Finds the action, and has its notices go to `handler` of every listener.
    InputAction& Bind(std::string_view name, void (Listener::*handler)(const InputAction::CallbackContext&)) {
        InputAction& action = map.GetAction(name);
        for (auto* notice : {&action.started, &action.performed, &action.canceled}) {
            notice->Add([this, handler](const InputAction::CallbackContext& context) {
                for (Listener* listener : std::vector(listeners))
                    if (IsListed(listener))
                        (listener->*handler)(context);
            });
        }
        return action;
    }

private:
    bool IsListed(Listener* listener) const { return std::ranges::count(listeners, listener) > 0; }

    InputActionMap& map;
    std::vector<Listener*> listeners;
};

} // namespace gloomers::Ferrox
