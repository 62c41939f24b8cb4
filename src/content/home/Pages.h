#pragma once

#include "content/ui/Kit.h"
#include "match/base/GameMod.h"

#include <functional>
#include <string>
#include <string_view>

namespace gloomers {
class TabButton;
}

/// What the pages of the home scene have in common.
namespace gloomers::Pages {

/// From the screen's edges to what stands at them.
inline constexpr float Margin = 36;
inline constexpr float HeaderHeight = 160;

struct Page {
    SceneObject& root;   ///< Show and hide this. It starts hidden.
    SceneObject& header; ///< The top strip, with the back button and the title at its left.
    SceneObject& body;   ///< The rest of the safe area.
    Button& back;
};

Page MakePage(Kit::Host parent, std::string name, std::string title);

/// A row for three tabs in a page's header.
SceneObject& TabRow(const Page& page);
TabButton& AddTab(Kit::Host row, std::string name, std::string text, std::string_view icon,
                  std::function<void()> onClick);

void OpenOnClick(Button& button, SceneObject& panel);
void CloseOnClick(Button& button, SceneObject& panel);
void GoOnClick(Button& button, SceneObject& from, SceneObject& to);

/// The large green button in a parent's bottom right corner.
Button& MainButton(Kit::Host parent, std::string name, std::string text);

/// How a game mode is presented.
struct ModeLook {
    const char* name;
    const char* goal;
    const char* icon;
    Color color;
};

const ModeLook& LookOf(GameMod mode);

/// A strip left of the main button that names the selected map and its goal. Returns its panel.
SceneObject& Briefing(Kit::Host body);

} // namespace gloomers::Pages
