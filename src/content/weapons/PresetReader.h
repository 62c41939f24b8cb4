#pragma once

#include "shooter/weapons/FirearmData.h"

#include <string_view>

namespace gloomers {

class JsonNode;

/// Reads a gun's "preset", whose members are named after the fields. Whatever is absent is as on every gun of the game.
Ferrox::FirearmData ReadPreset(const JsonNode& json);
/// Reads the member `key`, if it is there, as a sound of the player's own.
Ferrox::SharedAudioProfile ReadSound(const JsonNode& parent, std::string_view key);

} // namespace gloomers
