#pragma once

#include "engine/scene/Component.h"

namespace gloomers {
class Text;
} // namespace gloomers

namespace gloomers::Ferrox {

/// Shows an object's name.
class GetName : public Component {
public:
    /// The parent unless it is set.
    Ref<Transform> target;
    Ref<Text> text;

    void OnStart() override;
    void OnUpdate() override;
};

} // namespace gloomers::Ferrox
