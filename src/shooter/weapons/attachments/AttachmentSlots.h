#pragma once

#include <string>

namespace gloomers::Ferrox {

/// The name of the chosen attachment in each slot. Empty means none.
struct AttachmentSlots {
    using Slot = std::string AttachmentSlots::*;

    std::string sight;
    std::string magazine;
    std::string stock;
    std::string muzzle;
    std::string laser;
};

} // namespace gloomers::Ferrox
