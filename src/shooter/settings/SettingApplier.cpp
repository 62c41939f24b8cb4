/*
 * Carries a control's value to the preset: `path` names a section and an option, the option names
 * a setter, and the setter takes the value. The manager is looked up once at start, and until then
 * Apply does nothing.
 */
#include "shooter/settings/SettingApplier.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "shooter/settings/SettingsManager.h"

namespace gloomers::Ferrox {

void SettingApplier::Apply(SettingValue value) {
    const SettingOption* option = GetOption();
    if (!option)
        return;
    // A non-null option proves that both the manager and its preset exist, since GetSection finds
    // nothing without a preset.
    const auto setter = settingsManager->settingsPreset->FindSetter(option->functionName);
    if (!setter)
        Log::Error("Function '{}' not found in preset.", option->functionName);
    else if (!setter(value))
        Log::Error("Function '{}' takes another kind of value.", option->functionName);
}

// `kind` is compared exactly, so 1.5 matches none of the three and passes an empty value, which a
// setter refuses as the wrong kind.
void SettingApplier::Apply(float floatValue, int intValue, bool boolValue, float kind) {
    if (kind == 0)
        Apply(floatValue);
    else if (kind == 1)
        Apply(intValue);
    else if (kind == 2)
        Apply(boolValue);
    else
        Apply(std::monostate{});
}

const SettingOption* SettingApplier::GetOption() const {
    if (!settingsManager)
        return nullptr;
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
        Log::Error("Invalid path format. Please use 'Section/Option' format.");
        return nullptr;
    }
    const std::string sectionName = path.substr(0, slash);
    const std::string rest = path.substr(slash + 1);
    // Further parts are ignored: "Video/MSAA/x" gives section "Video" and option "MSAA". Without a
    // second slash, the whole rest is the option.
    const std::string optionName = rest.substr(0, rest.find('/'));
    const SettingSection* section = settingsManager->GetSection(sectionName);
    if (!section) {
        Log::Error("Section '{}' not found.", sectionName);
        return nullptr;
    }
    const SettingOption* option = section->GetOption(optionName);
    if (!option)
        Log::Error("Option '{}' not found in section '{}'.", optionName, sectionName);
    return option;
}

void SettingApplier::OnStart() {
    settingsManager = FindObjectOfType<SettingsManager>();
}

} // namespace gloomers::Ferrox
