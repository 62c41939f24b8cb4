#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace gloomers::Ferrox {

/// Lists messages under its object. It never removes one.
class MessageManager : public Component {
public:
    /// Has a UI::Message at its root.
    Template message;

    void AddMessage(std::string text) const;
};

} // namespace gloomers::Ferrox
