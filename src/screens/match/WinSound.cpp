/*
 * Plays the win sound each time the component is enabled.
 */
#include "screens/match/WinSound.h"

#include "match/audio/AudioManager.h"

namespace gloomers {

void WinSound::OnEnable() {
    AudioManager::Instance()->Play("WinSound");
}

} // namespace gloomers
