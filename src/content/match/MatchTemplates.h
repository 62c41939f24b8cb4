#pragma once

namespace gloomers {

class Pool;

// Each offers one family of templates in the pool that the match takes them from.
void StockBots(Pool& pool);
void StockPickups(Pool& pool);
void StockProjectiles(Pool& pool);
void StockEffects(Pool& pool);

/// Registers "Guns/<name>": the models that bots carry.
void RegisterCarriedGuns();

/// How far above the floor a pickup's object stands: the player takes only what lies in their view.
inline constexpr float PickupHeight = 1.2f;

} // namespace gloomers
