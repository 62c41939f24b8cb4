#pragma once

#include "engine/core/Color.h"

/// The colours of the game's screens.
namespace gloomers::Palette {

/// Every outline.
inline constexpr Color Ink = Color::Hex(0x1b1f3b);
inline constexpr Color Panel = Color::Hex(0x3a49a8);
/// A card on a panel.
inline constexpr Color Card = Color::Hex(0x5668d6);
/// A hollow in a panel: behind lists, bars and amounts.
inline constexpr Color Well = Color::Hex(0x232b6b);
/// Behind HUD read-outs, over the game.
inline constexpr Color Glass = Color::Hex(0x141833, 0.62f);
/// Over everything behind a popup.
inline constexpr Color Dim = Color::Hex(0x0b0d22, 0.78f);

inline constexpr Color White = Color::Hex(0xffffff);
inline constexpr Color Cream = Color::Hex(0xfff3d9);
/// Secondary text.
inline constexpr Color Mist = Color::Hex(0xc3cdf7);

/// Go on, play, confirm.
inline constexpr Color Green = Color::Hex(0x58d23f);
/// Ordinary buttons, and the human side.
inline constexpr Color Blue = Color::Hex(0x35a9ff);
/// Gold, and what is chosen.
inline constexpr Color Yellow = Color::Hex(0xffcd2e);
/// Offers.
inline constexpr Color Orange = Color::Hex(0xff9124);
/// Close, leave, danger.
inline constexpr Color Red = Color::Hex(0xf5494f);
/// A price above the player's gold.
inline constexpr Color TooDear = Color::Hex(0xff7a7a);
/// Rank, and the gloomers' side.
inline constexpr Color Purple = Color::Hex(0xa45cf7);
/// Locked, off, "no thanks".
inline constexpr Color Grey = Color::Hex(0x8590bd);

} // namespace gloomers::Palette
