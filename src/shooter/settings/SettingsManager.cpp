/*
 * Drives a preset through the component's life: its start hook, then its load, then updates, and
 * saves at the end. Sections and options are found by name through one shared lookup.
 */
#include "shooter/settings/SettingsManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace gloomers::Ferrox {
namespace {

// Returns the first match when names repeat. The pointer leads into the vector, so it holds only
// until the vector is changed.
template <class Item>
const Item* Named(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

const SettingOption* SettingSection::GetOption(std::string_view optionName) const {
    return Named(options, optionName);
}

void SettingsPreset::print(std::string_view message) {
    Log::Info("{}", message);
}

const SettingSection* SettingsManager::GetSection(std::string_view name) const {
    return settingsPreset ? Named(settingsPreset->sections, name) : nullptr;
}

void SettingsManager::OnCreate() {
    if (settingsPreset)
        settingsPreset->OnAwake();
}

void SettingsManager::OnStart() {
    if (!settingsPreset)
        return;
    settingsPreset->OnStart();
    settingsPreset->Load();
    // Set last, so that Save does nothing until the load has finished.
    loaded = true;
}

void SettingsManager::OnUpdate() {
    if (settingsPreset)
        settingsPreset->OnUpdate();
}

void SettingsManager::OnApplicationQuit() {
    // The preset's hook runs before the save, so what it changes in the preset is still written.
    if (settingsPreset)
        settingsPreset->OnApplicationQuit();
    Save();
}

void SettingsManager::Save() {
    // Before the load the preset holds its defaults, which must not replace the player's file.
    if (settingsPreset && loaded)
        settingsPreset->Save();
}

} // namespace gloomers::Ferrox
