#pragma once

#include "content/maps/Piece.h"

/// The kinds of piece that put something into a plan. Each takes the value of the member that names the kind.
namespace gloomers::PieceKinds {

// Building shapes.
void Box(const Piece& piece, const JsonNode& size);
void Floor(const Piece& piece, const JsonNode& size);
void Ramp(const Piece& piece, const JsonNode& size);
void Stairs(const Piece& piece, const JsonNode& size);
void Roof(const Piece& piece, const JsonNode& size);
void Cylinder(const Piece& piece, const JsonNode& size);
void Cone(const Piece& piece, const JsonNode& size);
void Wall(const Piece& piece, const JsonNode& corners);

// Unseen colliders, for models.
void Block(const Piece& piece, const JsonNode& size);
void Post(const Piece& piece, const JsonNode& size);

// Furnishings.
void Prop(const Piece& piece, const JsonNode& name);
void Picture(const Piece& piece, const JsonNode& name);
void Sign(const Piece& piece, const JsonNode& text);
void Lamp(const Piece& piece, const JsonNode& color);
void Stream(const Piece& piece, const JsonNode& size);
void Hurt(const Piece& piece, const JsonNode& size);
void Leap(const Piece& piece, const JsonNode& landing);
void Motes(const Piece& piece, const JsonNode& box);

} // namespace gloomers::PieceKinds
