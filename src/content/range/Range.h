#pragma once

namespace gloomers {

/// Registers the scene "Range", where the parts of the shooter framework that no map uses can be tried out, and the
/// framework's scene "Loading".
void RegisterRange();

} // namespace gloomers
