/*
 * Moves the given string into the text widget, replacing its content.
 */
#include "shooter/hud/Message.h"

#include "engine/ui/Text.h"

namespace gloomers::Ferrox::UI {

void Message::SetMessage(std::string message) const {
    text->text = std::move(message);
}

} // namespace gloomers::Ferrox::UI
