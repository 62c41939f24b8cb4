#pragma once

namespace gloomers::Ferrox {

/// One of the six axes of an object.
enum class Vector3Direction { forward, back, right, left, up, down };

} // namespace gloomers::Ferrox
