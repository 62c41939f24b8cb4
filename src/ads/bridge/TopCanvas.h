#pragma once

namespace gloomers {
class SceneObject;
}

namespace gloomers::KEVO {

/// A canvas over everything else, for the library's notices. It goes with the active scene.
SceneObject& CreateTopCanvas();

} // namespace gloomers::KEVO
