/*
 * Keeps one table of 32 layer names per World, made with the engine's three names filled in, and
 * turns names into indexes and masks.
 */
#include "engine/scene/Layers.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <string>

namespace gloomers::Layers {
namespace {

struct LayerNames {
    LayerNames() {
        names[Default] = "Default";
        names[IgnoreRaycast] = "Ignore Raycast";
        names[UI] = "UI";
    }

    std::array<std::string, Count> names;
};

std::array<std::string, Count>& Names() {
    return World::Current().Slot<LayerNames>().names;
}

} // namespace

void Define(int layer, std::string_view name) {
    Names().at(layer) = name;
}

int FromName(std::string_view name) {
    // Unnamed layers hold empty strings, so without the empty check a search for "" would find
    // layer 1.
    const auto found = std::ranges::find(Names(), name);
    return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string_view Name(int layer) {
    return Names().at(layer);
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // Default and UI give 1 | 32 = 33.
    for (const std::string_view name : names)
        mask |= Bit(FromName(name));
    return mask;
}

} // namespace gloomers::Layers
