#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputBinding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gloomers {

/// Something that the player can do, fed by the strongest of its bindings. It starts disabled.
///
/// In JSON: `name`, `type` ("Button", "Value" or "PassThrough"), `bindings`, and optionally `id`,
/// `expectedControlType` and `initialStateCheck`.
class InputAction {
public:
    enum class Type {
        Button,     ///< Started and performed by the press, cancelled by the release.
        Value,      ///< Started when it leaves rest, performed at each change, cancelled back at rest.
        PassThrough ///< Performed at each change, and nothing else.
    };
    enum class Stage { Started, Performed, Canceled };

    struct CallbackContext {
        InputAction& action;
        Stage stage;
    };

    explicit InputAction(const JsonNode& json);

    const std::string& Name() const { return name; }
    const std::string& Id() const { return id; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }

    void Enable();
    /// Cancels the action if it is under way.
    void Disable();
    bool IsEnabled() const { return enabled; }

    float ReadFloat() const { return value.x; }
    Vec2 ReadVector() const { return value; }
    bool IsPressed() const { return pressed; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

    /// Reads the bindings and raises the notices. The action's asset does this at the start of each frame.
    void Update(const Input& input, const BindingMask& mask, const std::vector<std::string>& devices);

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

private:
    void Change(Vec2 newValue, float pressPoint);
    void NotifyButton();
    void Notify(Stage stage);

    std::string name;
    std::string id;
    Type type;
    /// Whether a control that is already held when the action is enabled counts.
    bool initialStateCheck;
    std::vector<InputBinding> bindings;

    bool enabled = false;
    bool waitingForRest = false;
    bool pressed = false;
    Vec2 value;
    InputBinding::PressBehavior pressBehavior = InputBinding::PressBehavior::PressOnly;
    std::optional<std::uint64_t> flippedInFrame;
    std::optional<std::uint64_t> performedInFrame;
};

} // namespace gloomers
