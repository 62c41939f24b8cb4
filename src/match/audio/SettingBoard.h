#pragma once

#include "engine/scene/Component.h"
#include "match/audio/SettingButton.h"

namespace gloomers {

/// The three switches of a settings panel.
class SettingBoard : public Component {
public:
    Ref<SettingButton> musicBtn;
    Ref<SettingButton> soundBtn;
    Ref<SettingButton> vibBtn;

    void OnStart() override {
        musicBtn->LoadSetting();
        soundBtn->LoadSetting();
        vibBtn->LoadSetting();
    }
};

} // namespace gloomers
