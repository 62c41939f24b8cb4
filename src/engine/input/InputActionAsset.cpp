/*
 * Builds action maps and control schemes from JSON and keeps the actions up to date. The
 * constructor subscribes to the input's `settled` event, and each raise runs Update over all the
 * maps. Enabling and disabling pass down from asset to map to action. Lookups hand out the actions
 * themselves, not copies, so the results must not outlive their owner.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/JsonNode.h"
#include "engine/input/Input.h"

#include <fmt/core.h>

#include <algorithm>

namespace gloomers {

InputActionMap::InputActionMap(const JsonNode& json) : name(json.Get<std::string>("name")) {
    for (const JsonNode& item : json["actions"].Items())
        actions.emplace_back(item);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) {
    const auto found = std::ranges::find_if(actions, [&](const InputAction& action) {
        // An empty argument is never compared with the ids, so it cannot pick an action by a blank
        // one.
        return action.Name() == nameOrId || (!nameOrId.empty() && action.Id() == nameOrId);
    });
    return found == actions.end() ? nullptr : &*found;
}

InputAction& InputActionMap::GetAction(std::string_view nameOrId) {
    if (InputAction* action = FindAction(nameOrId))
        return *action;
    throw AssetError(fmt::format("the action map \"{}\" has no action \"{}\"", name, nameOrId));
}

void InputActionMap::Enable() {
    std::ranges::for_each(actions, &InputAction::Enable);
}

void InputActionMap::Disable() {
    std::ranges::for_each(actions, &InputAction::Disable);
}

bool InputActionMap::IsEnabled() const {
    // One enabled action is enough; a map without actions counts as disabled.
    return std::ranges::any_of(actions, &InputAction::IsEnabled);
}

InputActionAsset::InputActionAsset(const JsonNode& json) : name(json.Get<std::string>("name")) {
    for (const JsonNode& item : json["maps"].Items())
        maps.emplace_back(item);
    for (const JsonNode& item : json["controlSchemes"].Items())
        schemes.push_back({item.Get<std::string>("name"), item["devices"].AsList<std::string>()});
    // Comes last, when the maps are complete. The event may be raised twice in a frame, which is
    // harmless for unchanged actions: they raise notices only when their value differs.
    Input::Current().settled.Add(this, &InputActionAsset::Update);
}

InputActionMap& InputActionAsset::GetMap(std::string_view mapName) {
    const auto found = std::ranges::find(maps, mapName, &InputActionMap::Name);
    if (found == maps.end())
        throw AssetError(fmt::format("the input asset \"{}\" has no action map \"{}\"", name, mapName));
    return *found;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId) {
    for (InputActionMap& map : maps) {
        // With a map "Player", "Player/Jump" is cut after 7 characters and "Jump" is looked up
        // there, while other maps search for the whole text. A name without a map goes to the
        // first map that has it.
        const bool namesThisMap = nameOrId.starts_with(map.Name() + "/");
        if (InputAction* action = map.FindAction(nameOrId.substr(namesThisMap ? map.Name().size() + 1 : 0)))
            return action;
    }
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> all;
    for (InputActionMap& map : maps)
        for (InputAction& action : map.Actions())
            all.push_back(&action);
    return all;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view schemeName) const {
    const auto found = std::ranges::find(schemes, schemeName, &ControlScheme::name);
    // The index is the scheme's position in the JSON list, and the first of two equal names wins.
    return found == schemes.end() ? -1 : static_cast<int>(found - schemes.begin());
}

void InputActionAsset::Enable() {
    std::ranges::for_each(maps, &InputActionMap::Enable);
}

void InputActionAsset::Disable() {
    std::ranges::for_each(maps, &InputActionMap::Disable);
}

void InputActionAsset::Update() {
    const Input& input = Input::Current();
    for (InputActionMap& map : maps)
        for (InputAction& action : map.Actions())
            action.Update(input, bindingMask, devices);
}

} // namespace gloomers
