/*
 * Loading and clicking both end in `Apply`, so the icon and the mixer follow the state that
 * `SoundSwitches` returns.
 */
#include "match/audio/SettingButton.h"

#include "match/audio/AudioManager.h"

namespace gloomers {

void SettingButton::LoadSetting() {
    Apply(SoundSwitches::Load(AuType));
}

void SettingButton::HandlerButtonClick() {
    Apply(SoundSwitches::Toggle(AuType));
}

void SettingButton::Apply(bool on) {
    iconObject->SetActive(on);
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (AuType == TypeAudio::Sound) {
        audio->SetSoundAudible(on);
    } else if (AuType == TypeAudio::Music) {
        audio->SetMusicAudible(on);
        // Also reached when a stored "on" is loaded, so opening the panel plays the first entry
        // too.
        if (on)
            audio->Play(audio->sounds.at(0).name);
    }
}

} // namespace gloomers
