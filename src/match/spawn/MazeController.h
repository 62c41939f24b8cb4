#pragma once

#include "engine/scene/SceneObject.h"

namespace gloomers {

/// Holds a maze that was built into a running scene, so that it can be taken down again.
class MazeController : public Component {
public:
    Ref<SceneObject> spawnedGameobject;

    void DestroyCurrentLevel() {
        if (spawnedGameobject)
            Destroy(*spawnedGameobject);
    }
};

} // namespace gloomers
