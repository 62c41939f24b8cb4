/*
 * Adds a click handler to the Button on the same object; without a Button or an audio manager,
 * nothing plays.
 */
#include "screens/tools/ButtonSound.h"

#include "engine/ui/Button.h"
#include "match/audio/AudioManager.h"

namespace gloomers {

void ButtonSound::OnStart() {
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->onClick.Add(this, [] {
            if (const Ref<AudioManager> audio = AudioManager::Existing())
                audio->Play("ButtonClick");
        });
    }
}

} // namespace gloomers
