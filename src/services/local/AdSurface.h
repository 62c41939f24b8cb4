#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace gloomers::services {

/// Where a box-shaped ad lies. Lengths are density-independent points, 160 to the inch.
struct AdFrame {
    Vec2 size;   ///< A width of 0 spans the screen.
    Vec2 anchor; ///< Pins this fraction of the box to the same fraction of the screen, from the bottom left.
    Vec2 offset; ///< From there, y up.

    bool operator==(const AdFrame&) const = default;
};

/// What a local service wants drawn.
struct AdPresentation {
    std::string title;  ///< The network and the format.
    std::string detail; ///< The unit, or a report.
    AdFrame frame;      ///< Boxes only.
    bool closable = false;
    bool offersReward = false;
    std::optional<Color> background;
    std::optional<Color> buttonColor;
    std::optional<Color> buttonTextColor;
};

/// The root component of the templates through which the local services reach the screen. The game registers the
/// templates and decides their look; the service that makes a copy also destroys it.
class AdSurface : public Component {
public:
    static constexpr const char* FullScreenPath = "AD/Network/FullScreen";
    static constexpr const char* BoxPath = "AD/Network/Box";
    static constexpr const char* InspectorPath = "AD/Network/Inspector";
    /// `accepted` is a yes, `closed` a no.
    static constexpr const char* ConsentPath = "AD/Consent";

    /// A presented copy that outlives scene loads. Empty when no such template is registered.
    static Ref<AdSurface> Open(const char* path, const AdPresentation& presentation);
    /// Hides it at once and destroys it.
    void Close();

    /// Called again whenever the presentation changes.
    virtual void Present(const AdPresentation& presentation) = 0;

    // What the player did.
    Event<> clicked;
    Event<> accepted; ///< Took the reward.
    Event<> closed;
};

} // namespace gloomers::services
