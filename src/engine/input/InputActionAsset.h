#pragma once

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

/// Actions that are switched on and off together. In JSON: `name`, `actions` and optionally `id`.
class InputActionMap {
public:
    explicit InputActionMap(const JsonNode& json);

    const std::string& Name() const { return name; }
    std::deque<InputAction>& Actions() { return actions; }
    /// Null when there is none.
    InputAction* FindAction(std::string_view nameOrId);
    /// Throws an AssetError when there is none.
    InputAction& GetAction(std::string_view nameOrId);

    void Enable();
    void Disable();
    /// Whether any of its actions is.
    bool IsEnabled() const;

private:
    std::string name;
    std::deque<InputAction> actions;
};

/// A set of devices that are played together. Its name is its bindings' group. In JSON: `name` and `devices`.
struct ControlScheme {
    std::string name;
    std::vector<std::string> devices;
};

/// One consumer's own copy of the action maps in a JSON document with `name`, `maps` and `controlSchemes`.
/// Copies share no state. The enabled actions follow the devices for as long as the asset lives.
class InputActionAsset : public Tracked {
public:
    explicit InputActionAsset(const JsonNode& json);

    const std::string& Name() const { return name; }
    /// Throws an AssetError when there is none.
    InputActionMap& GetMap(std::string_view mapName);
    /// By name, "Map/Action" or id. Null when there is none.
    InputAction* FindAction(std::string_view nameOrId);
    /// Every action, in the document's order.
    std::vector<InputAction*> Actions();
    const std::vector<ControlScheme>& ControlSchemes() const { return schemes; }
    /// -1 when there is none.
    int FindControlSchemeIndex(std::string_view schemeName) const;

    void Enable();
    void Disable();

    BindingMask bindingMask;
    /// The only devices that are listened to, such as "<Gamepad>"; empty for all.
    std::vector<std::string> devices;

private:
    void Update();

    std::string name;
    std::deque<InputActionMap> maps;
    std::vector<ControlScheme> schemes;
};

} // namespace gloomers
