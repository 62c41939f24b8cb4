#pragma once

namespace gloomers {

/// Registers the scene "Home". It must follow the boot and loading scenes.
void RegisterHome();

} // namespace gloomers
