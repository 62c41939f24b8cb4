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

} // namespace gloomers::Ferrox
