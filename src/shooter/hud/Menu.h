#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace gloomers {
class CanvasGroup;
}

namespace gloomers::Ferrox {

/// A page that fades the canvas group on its object in and out. It takes pointers only while it is open.
class Menu : public Component {
public:
    std::string Name = "Menu";
    float fadeTime = 0.05f; ///< Real seconds, for menus are used while the game stands still.
    bool isOpened = false;

    void Open() { isOpened = true; }
    void Close() { isOpened = false; }

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<CanvasGroup> canvasGroup;
    float fadeVelocity = 0;
};

/// Shows one of its menus at a time. An unknown name is logged and changes nothing.
class MenusManager : public Component {
public:
    std::string defaultMenu = "Start";
    std::vector<Ref<Menu>> menus;

    /// Empty when there is none.
    Ref<Menu> GetMenu(std::string_view name) const;
    void Open(std::string_view name) const;
    void Close(std::string_view name) const;
    void OpenAll() const;
    void CloseAll() const;

    void OnStart() override { Open(defaultMenu); }

private:
    Ref<Menu> Require(std::string_view name) const;
};

} // namespace gloomers::Ferrox
