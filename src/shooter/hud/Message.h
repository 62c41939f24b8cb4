#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace gloomers {
class Text;
} // namespace gloomers

namespace gloomers::Ferrox::UI {

/// One line of a MessageManager.
class Message : public Component {
public:
    Ref<Text> text;

    void SetMessage(std::string message) const;
};

} // namespace gloomers::Ferrox::UI
