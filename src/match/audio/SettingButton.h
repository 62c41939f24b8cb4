#pragma once

#include "engine/scene/Component.h"
#include "match/audio/SoundSwitches.h"

namespace gloomers {

/// One switch of the settings panel.
class SettingButton : public Component {
public:
    TypeAudio AuType = TypeAudio::Music;
    Ref<SceneObject> iconObject; ///< Shown while the setting is on.

    /// Shows and applies the stored state.
    void LoadSetting();
    /// Flips the setting, and stores, shows and applies it.
    void HandlerButtonClick();

private:
    void Apply(bool on);
};

} // namespace gloomers
