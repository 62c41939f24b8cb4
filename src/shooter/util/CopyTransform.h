/*
 * Offers the copy in three engine updates, of which `updateMode` lets one through; Copy can also
 * be called directly, whatever the mode.
 */
#pragma once

#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

/// Makes its object follow another one's pose in the world.
class CopyTransform : public Component {
public:
    enum class UpdateMode { Update, FixedUpdate, LateUpdate };

    UpdateMode updateMode = UpdateMode::Update;
    Ref<Transform> target;
    // Both flags start off, so nothing is copied until one is set.
    bool position = false;
    bool rotation = false;

    void Copy() const;

    void OnUpdate() override { CopyIn(UpdateMode::Update); }
    void OnFixedUpdate() override { CopyIn(UpdateMode::FixedUpdate); }
    void OnLateUpdate() override { CopyIn(UpdateMode::LateUpdate); }

private:
    void CopyIn(UpdateMode mode) const;
};

} // namespace gloomers::Ferrox
