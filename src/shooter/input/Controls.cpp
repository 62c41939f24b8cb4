/*
 * Looks up schemes, actions and bindings in one consumer's asset. The parsed file is shared
 * through the current World, while each Controls builds its own asset from it. Failed lookups are
 * reported through the document node they concern, so the error points at that part of the file.
 */
#include "shooter/input/Controls.h"

#include "engine/scene/World.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>

namespace gloomers::Ferrox {
namespace {

struct ControlsFile {
    JsonNode document = Assets::LoadJson("data/Controls.json");
};

} // namespace

const JsonNode& Controls::Document() {
    return World::Current().Slot<ControlsFile>().document;
}

const ControlScheme& Controls::Scheme(std::string_view name) const {
    const int index = asset.FindControlSchemeIndex(name);
    // Fail throws, so a negative index never reaches the line below.
    if (index < 0)
        Document()["controlSchemes"].Fail(fmt::format("there is no scheme \"{}\"", name));
    return asset.ControlSchemes()[index];
}

bool Controls::Contains(const InputAction& action) {
    // Compares addresses, so the action of the same name in another Controls does not count.
    return std::ranges::count(asset.Actions(), &action) > 0;
}

InputAction* Controls::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
    InputAction* action = asset.FindAction(nameOrId);
    if (!action && throwIfNotFound)
        Document()["maps"].Fail(fmt::format("there is no action \"{}\"", nameOrId));
    return action;
}

// The list is built anew on each call, and its pointers lead to the actions' bindings, not to
// copies.
std::vector<const InputBinding*> Controls::bindings() {
    std::vector<const InputBinding*> all;
    for (const InputAction* action : asset.Actions())
        for (const InputBinding& binding : action->Bindings())
            all.push_back(&binding);
    return all;
}

std::pair<InputAction*, const InputBinding*> Controls::FindBinding(const BindingMask& mask) {
    for (InputAction* action : asset.Actions()) {
        for (const InputBinding& binding : action->Bindings())
            if (binding.Matches(mask))
                return {action, &binding};
    }
    return {};
}

} // namespace gloomers::Ferrox
