#pragma once

#include <string>

namespace gloomers {

class Pool;
class Template;

// Each offers one family of templates in the pool that the match takes them from.
void StockBots(Pool& pool);
void StockPickups(Pool& pool);
void StockProjectiles(Pool& pool);
void StockEffects(Pool& pool);
/// A gun lying in the level, named after one of the guns of the catalogue, as the pool and the gun spawners lay it.
Template GunPickup(std::string name);

/// Registers "Guns/<name>": the models that bots carry.
void RegisterCarriedGuns();

/// How far above the floor a pickup's object stands: the player takes only what lies in their view.
inline constexpr float PickupHeight = 1.2f;

} // namespace gloomers
