/*
 * Instantiates the message template under this object and moves the string into the new entry.
 */
#include "shooter/hud/MessageManager.h"

#include "engine/scene/SceneObject.h"
#include "shooter/hud/Message.h"

namespace gloomers::Ferrox {

void MessageManager::AddMessage(std::string text) const {
    message.Instantiate(&GetTransform()).GetComponent<UI::Message>()->SetMessage(std::move(text));
}

} // namespace gloomers::Ferrox
