/*
 * Opens, updates and closes the surface of one ad box. Fill, Empty and SetWanted each change a
 * flag and then leave it to Refresh to bring the surface in line.
 */
#include "services/local/LocalAdBox.h"

#include <utility>

namespace gloomers::services {

LocalAdBox::LocalAdBox(std::string title, std::string unitId) {
    presentation.title = std::move(title);
    presentation.detail = std::move(unitId);
}

void LocalAdBox::Fill() {
    filled = true;
    seen = false;
    Refresh();
}

void LocalAdBox::Empty() {
    filled = false;
    Refresh();
}

void LocalAdBox::SetWanted(bool value) {
    wanted = value;
    Refresh();
}

void LocalAdBox::Refresh() {
    if (!IsOnScreen()) {
        if (surface)
            std::exchange(surface, {})->Close();
        return;
    }
    if (surface)
        surface->Present(presentation);
    else
        OpenSurface();
    // A box filled while hidden counts its impression when it is first shown. Hiding and showing
    // it again adds none until the next Fill.
    if (surface && !std::exchange(seen, true))
        impression.Raise();
}

void LocalAdBox::OpenSurface() {
    surface = AdSurface::Open(AdSurface::BoxPath, presentation);
    if (!surface)
        return;
    // The box holds the surface, so the handlers hold the box weakly to avoid a cycle.
    const auto relay = [box = weak_from_this()](Event<> LocalAdBox::*event) {
        return [box, event] {
            if (const auto alive = box.lock())
                (*alive.*event).Raise();
        };
    };
    surface->clicked.Add(relay(&LocalAdBox::clicked));
    surface->closed.Add(relay(&LocalAdBox::closePressed));
}

} // namespace gloomers::services
