/*
 * Reads and flips the player's audio and vibration switches. Both public calls ask IsOn for the
 * state and pass the result through Store, so preference and live mirror are written together.
 */
#include "match/audio/SoundSwitches.h"

#include "engine/storage/Preferences.h"
#include "match/data/DataManager.h"

#include <array>

namespace gloomers::SoundSwitches {
namespace {

std::string_view KeyOf(TypeAudio which) {
    // Indexed by the enum's number, so the order must follow TypeAudio.
    static constexpr std::array Keys{"Music", "Sound", "Vibration"};
    return Keys.at(static_cast<std::size_t>(which));
}

/// Null for the music, which lives in the preferences only.
bool* MirrorOf(TypeAudio which) {
    PlayerBaseData& player = DataManager::Instance()->playerData;
    return which == TypeAudio::Sound ? &player.SoundOn : which == TypeAudio::Vibrate ? &player.VibrateOn : nullptr;
}

bool Store(TypeAudio which, bool on) {
    Preferences::SetInt(KeyOf(which), on ? 1 : 0);
    if (bool* mirror = MirrorOf(which))
        *mirror = on;
    return on;
}

bool IsOn(TypeAudio which) {
    const bool* mirror = MirrorOf(which);
    // Without a stored value the mirror decides; the music, having none, starts on.
    return Preferences::GetInt(KeyOf(which), !mirror || *mirror ? 1 : 0) != 0;
}

} // namespace

bool Load(TypeAudio which) {
    return Store(which, IsOn(which));
}

bool Toggle(TypeAudio which) {
    return Store(which, !IsOn(which));
}

} // namespace gloomers::SoundSwitches
