#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Base of components that size or place rectangles. The UI calls them late in each frame, parents first for
/// `ApplyLayout`, after children first for `MeasureLayout`.
class LayoutController : public Component {
public:
    /// May set the object's own size from its children's.
    virtual void MeasureLayout() {}
    virtual void ApplyLayout() = 0;
};

} // namespace gloomers
