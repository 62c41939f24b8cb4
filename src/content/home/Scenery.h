#pragma once

#include "content/ui/Kit.h"

#include <string_view>

/// The pictures that the boot, loading and home screens share.
namespace gloomers::Scenery {

/// A picture of assets/sprites/home.
Sprite Art(std::string_view name);

/// Fills the parent with the patterned wallpaper of the menu pages, and stops pointers.
SceneObject& Wallpaper(Kit::Host parent, std::string name);
/// Fills the parent with a town at dusk that rolls by, and stops pointers.
void Town(Kit::Host parent);
/// The player's buggy with gloomers at its heels, on the town's street. `offset` moves it from the bottom centre.
void Chase(Kit::Host parent, Vec2 offset);
/// The game's name, gently breathing. Its picture is about 3.25 times as wide as it is high.
Image& Logo(Kit::Host parent, const Placement& place);
/// An animated gloomer of the catalogue.
Image& GloomerFace(Kit::Host parent, std::string name, const Placement& place, int gloomerId);

} // namespace gloomers::Scenery
