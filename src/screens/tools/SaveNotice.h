#pragma once

#include <string_view>

/// The short notice that something the player did could not be saved, over whatever screen is up.
namespace gloomers::SaveNotice {

/// The template that draws it.
inline constexpr std::string_view TemplateName = "UI/SaveFailed";

/// Shows the notice from the start. More calls in the same frame show it once.
void Show();

} // namespace gloomers::SaveNotice
