#pragma once

#include "engine/scene/Component.h"
#include "shooter/settings/SettingsPreset.h"

#include <string>

namespace gloomers::Ferrox {

class SettingsManager;

/// Passes a control's value to the setter of one option.
class SettingApplier : public Component {
public:
    std::string path = "Section/Option";

    void Apply(SettingValue value);
    /// `kind` picks the value: 0 the float, 1 the int, 2 the bool.
    void Apply(float floatValue, int intValue, bool boolValue, float kind);
    /// Null, with an error in the log, when `path` leads nowhere.
    const SettingOption* GetOption() const;

    void OnStart() override;

private:
    Ref<SettingsManager> settingsManager;
};

} // namespace gloomers::Ferrox
