#pragma once

#include "engine/scene/Component.h"
#include "shooter/settings/DefaultSettingsPreset.h"

namespace gloomers::Ferrox {

/// Shows one member of the settings file on the nearest slider, dropdown and carousel, before the first frame.
class DefaultSettingUIElementManager : public Component {
public:
    SettingTarget target = SettingTarget::DisplayMode;

    void Show(const DefaultSettingsPresetData& presetData);
    void OnStart() override;
};

} // namespace gloomers::Ferrox
