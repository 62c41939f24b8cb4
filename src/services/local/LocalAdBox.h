#pragma once

#include "services/local/AdSurface.h"

#include <functional>
#include <memory>

namespace gloomers::services {

// In density-independent points.
inline constexpr Vec2 BannerSize{320, 50};
inline constexpr Vec2 RectangleSize{300, 250};

/// A frame whose top-left corner lies `corner` points right of and below the screen's.
inline AdFrame FrameAtCorner(Vec2 size, Vec2 corner) {
    return {size, {0, 1}, {corner.x, -corner.y}};
}

/// A banner, rectangle or overlay of a local network. It is on screen while it is both filled and wanted.
/// Hold it in a shared_ptr. Letting go of it does not take it down, any more than it would with a real network.
class LocalAdBox : public std::enable_shared_from_this<LocalAdBox> {
public:
    explicit LocalAdBox(std::string title, std::string unitId);

    /// A new ad has arrived. It counts one impression when it is first seen.
    void Fill();
    void Empty();
    void SetWanted(bool value);
    /// Brings the screen up to date. Call it after changing the presentation.
    void Refresh();

    bool IsFilled() const { return filled; }
    bool IsOnScreen() const { return filled && wanted; }

    AdPresentation presentation;
    Event<> impression;
    Event<> clicked;
    Event<> closePressed;

private:
    void OpenSurface();

    Ref<AdSurface> surface;
    bool filled = false;
    bool wanted = false;
    bool seen = false;
};

} // namespace gloomers::services
