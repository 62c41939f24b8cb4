#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace gloomers {

class ScrollView;

/// Lets the scroll view on its object come to rest with one of its content's shown children in the middle.
/// The content needs enough padding for its first and last child to get there.
class SnapScroller : public Component {
public:
    /// A fling that has slowed to this, in canvas units a second, gives way to the snap.
    float snapSpeed = 400;
    Event<int> onFocusChanged;

    /// Which shown child is nearest to the middle.
    int FocusedIndex() const { return focusedIndex; }
    /// Glides to that child, or to the nearer end.
    void ScrollTo(int index) { wantedIndex = index; }

    void OnUpdate() override;

private:
    int focusedIndex = 0;
    std::optional<int> wantedIndex;
};

} // namespace gloomers
