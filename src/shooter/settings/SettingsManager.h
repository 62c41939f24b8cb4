#pragma once

#include "engine/scene/Component.h"
#include "shooter/settings/SettingsPreset.h"

#include <memory>

namespace gloomers::Ferrox {

/// Loads its preset before the first frame, and saves it when it is disabled or destroyed and when the game quits.
class SettingsManager : public Component {
public:
    std::shared_ptr<SettingsPreset> settingsPreset;

    /// Null when there is none.
    const SettingSection* GetSection(std::string_view name) const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Save(); }
    void OnDestroy() override { Save(); }
    void OnApplicationQuit() override;

private:
    void Save();

    bool loaded = false;
};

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
