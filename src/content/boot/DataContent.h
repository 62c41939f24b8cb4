#pragma once

namespace gloomers {

class AudioManager;
class DataManager;

/// Places the player-data service, which lasts for the whole run.
DataManager& PlaceDataManager();

/// Places the audio manager with the sounds of data/sounds.json. It lasts too, and comes after the data service.
AudioManager& PlaceAudioManager();

/// Throws an AssetError when a catalogue names a weapon template, a scene or a sound that the game does not have.
void CheckCatalogueLinks(const AudioManager& audio);

} // namespace gloomers
