#pragma once

#include "engine/scene/Component.h"

namespace gloomers::KEVO::Lib {

/// Sits on a slot that holds a native view. When the slot is destroyed it hides the unit, so that the view goes back
/// to its module alive.
class DestroyListener : public Component {
public:
    void Init(int unit) { ID = unit; }
    void OnDestroy() override;

private:
    static constexpr int NoUnit = -1;

    int ID = NoUnit;
};

} // namespace gloomers::KEVO::Lib
