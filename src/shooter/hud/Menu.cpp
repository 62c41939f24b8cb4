/*
 * Fades menu pages towards their open or closed state and switches pages by name. Opening or
 * closing a page just sets its flag, and the page's own update then moves the alpha. The manager
 * closes all its pages before it opens one, so the flags change together and the two fades
 * overlap.
 */
#include "shooter/hud/Menu.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace gloomers::Ferrox {

void Menu::OnStart() {
    canvasGroup = GetComponent<CanvasGroup>();
}

void Menu::OnUpdate() {
    if (!canvasGroup)
        return;
    constexpr float closeEnough = 0.004f;
    const float target = isOpened ? 1 : 0;
    const float alpha = Math::SmoothDamp(canvasGroup->alpha, target, fadeVelocity, fadeTime, Time::UnscaledDelta());
    // Damping only creeps up on its target, so the last bit is snapped: 0.997 becomes 1 when open,
    // 0.003 becomes 0 when closed.
    canvasGroup->alpha = std::abs(alpha - target) < closeEnough ? target : alpha;
    canvasGroup->blocksRaycasts = isOpened;
}

Ref<Menu> MenusManager::GetMenu(std::string_view name) const {
    for (const auto& menu : menus)
        if (menu->Name == name)
            return menu;
    return {};
}

void MenusManager::Open(std::string_view name) const {
    // The lookup comes before CloseAll, so a wrong name leaves the current page open.
    if (const auto menu = Require(name)) {
        CloseAll();
        menu->Open();
    }
}

void MenusManager::Close(std::string_view name) const {
    if (const auto menu = Require(name))
        menu->Close();
}

void MenusManager::OpenAll() const {
    for (const auto& menu : menus)
        menu->Open();
}

void MenusManager::CloseAll() const {
    for (const auto& menu : menus)
        menu->Close();
}

Ref<Menu> MenusManager::Require(std::string_view name) const {
    const Ref<Menu> menu = GetMenu(name);
    if (!menu)
        Log::Warning("Couldn't find menu named {}.", name);
    return menu;
}

} // namespace gloomers::Ferrox
