/*
 * At start this reads the settings file itself, not the live preset, and shows the target's value
 * on the controls it finds around it. Without a readable file the controls stay as they are.
 */
#include "shooter/settings/DefaultSettingUIElementManager.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "shooter/hud/CarouselSelector.h"
#include "shooter/settings/SaveSystem.h"
#include "shooter/util/ExtensionMethods.h"

namespace gloomers::Ferrox {

void DefaultSettingUIElementManager::Show(const DefaultSettingsPresetData& presetData) {
    const SettingValue value = presetData.Get(target);
    const bool isNumber = std::holds_alternative<float>(value);
    // Get yields a float or an int. The kind that doesn't fit a control shows as 0: a float target
    // puts 0 on a dropdown, an int target 0 on a slider.
    const int choice = isNumber ? 0 : std::get<int>(value);
    if (const auto slider = SearchFor<Slider>(*this))
        slider->SetValueWithoutNotify(isNumber ? std::get<float>(value) : 0);
    if (const auto dropdown = SearchFor<Dropdown>(*this))
        dropdown->SetValueWithoutNotify(choice);
    if (const auto carousel = SearchFor<UI::CarouselSelector>(*this))
        carousel->value = choice;
}

void DefaultSettingUIElementManager::OnStart() {
    if (const auto presetData = SaveSystem::Load<DefaultSettingsPresetData>(SaveSystem::SettingsFile))
        Show(*presetData);
}

} // namespace gloomers::Ferrox
