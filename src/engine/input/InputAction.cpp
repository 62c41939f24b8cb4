/*
 * Turns the readings of an action's bindings into its value, its pressed state and its notices.
 * Update picks the strongest reading, Change stores it and notes a flip of the pressed state, and
 * the action's type decides which notices follow. Flips and performances are stamped with the
 * frame number, which the ThisFrame queries compare with the current one.
 */
#include "engine/input/InputAction.h"

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace gloomers {

// The default of `initialStateCheck` reads `type`, so `type` must stay declared before it.
InputAction::InputAction(const JsonNode& json)
    : name(json.Get<std::string>("name")), id(json.Get<std::string>("id", "")),
      type(json["type"].OneOf<Type>(
          {{"Button", Type::Button}, {"Value", Type::Value}, {"PassThrough", Type::PassThrough}})),
      initialStateCheck(json.Get("initialStateCheck", type != Type::Button)) {
    json.AllowOnly({"name", "id", "type", "expectedControlType", "initialStateCheck", "bindings"});
    for (const JsonNode& item : json["bindings"].Items())
        bindings.emplace_back(item);
}

void InputAction::Enable() {
    if (std::exchange(enabled, true))
        return;
    const auto isActuated = [](const InputBinding& each) { return each.Read(Input::Current(), {}, {}) != Vec2{}; };
    // A button already held at this point must first be let go before it can press the action.
    waitingForRest = type == Type::Button && !initialStateCheck && std::ranges::any_of(bindings, isActuated);
}

void InputAction::Disable() {
    // Noted before the reset, while the handlers of `canceled` run after it and find the action at
    // rest.
    const bool wasUnderWay = type == Type::Button ? pressed : value != Vec2{};
    enabled = pressed = false;
    value = {};
    if (wasUnderWay)
        Notify(Stage::Canceled);
}

bool InputAction::WasPressedThisFrame() const {
    return pressed && flippedInFrame == Time::FrameCount();
}

bool InputAction::WasReleasedThisFrame() const {
    return !pressed && flippedInFrame == Time::FrameCount();
}

bool InputAction::WasPerformedThisFrame() const {
    return performedInFrame == Time::FrameCount();
}

void InputAction::Update(const Input& input, const BindingMask& mask, const std::vector<std::string>& devices) {
    if (!enabled)
        return;
    Vec2 strongest;
    float pressPoint = Math::Infinity;
    for (const InputBinding& binding : bindings) {
        const Vec2 reading = binding.Read(input, mask, devices);
        // Compares squared lengths. On a tie the earlier binding wins. At rest none wins, so the
        // press point stays infinite and nothing counts as pressed, while `pressBehavior` keeps
        // the last binding's choice for the release.
        if (glm::dot(reading, reading) > glm::dot(strongest, strongest)) {
            strongest = reading;
            pressPoint = binding.pressPoint;
            pressBehavior = binding.pressBehavior;
        }
    }
    waitingForRest = waitingForRest && glm::length(strongest) >= pressPoint;
    if (!waitingForRest && strongest != value)
        Change(strongest, pressPoint);
}

void InputAction::Change(Vec2 newValue, float pressPoint) {
    const bool wasAtRest = std::exchange(value, newValue) == Vec2{};
    // The length counts, not one axis: (0.3, 0.4) is 0.5 long.
    const bool flipped = pressed != (glm::length(value) >= pressPoint);
    if (flipped) {
        pressed = !pressed;
        flippedInFrame = Time::FrameCount();
    }
    switch (type) {
    case Type::Button:
        if (flipped)
            NotifyButton();
        break;
    case Type::Value:
        // Leaving rest raises both Started and Performed; swinging straight to another direction
        // raises only Performed.
        if (wasAtRest)
            Notify(Stage::Started);
        Notify(value == Vec2{} ? Stage::Canceled : Stage::Performed);
        break;
    case Type::PassThrough:
        Notify(Stage::Performed);
        break;
    }
}

void InputAction::NotifyButton() {
    using enum InputBinding::PressBehavior;
    const bool isPress = pressed;
    if (isPress)
        Notify(Stage::Started);
    // A press performs unless the behavior is ReleaseOnly, a release unless it is PressOnly.
    if (pressBehavior != (isPress ? ReleaseOnly : PressOnly))
        Notify(Stage::Performed);
    if (!isPress)
        Notify(Stage::Canceled);
}

void InputAction::Notify(Stage stage) {
    // Stamped before the event is raised, so handlers already see WasPerformedThisFrame as true.
    if (stage == Stage::Performed)
        performedInFrame = Time::FrameCount();
    const auto& event = stage == Stage::Started ? started : stage == Stage::Performed ? performed : canceled;
    Log::Guarded(name, [&] { event.Raise({*this, stage}); });
}

} // namespace gloomers
