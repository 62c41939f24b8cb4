#include "content/boot/DataContent.h"

#include "engine/storage/Assets.h"
#include "match/audio/AudioManager.h"
#include "match/data/DataManager.h"
#include "match/data/SaveGameManager.h"

namespace gloomers {

namespace {

Sound ReadSound(const JsonNode& entry) {
    entry.AllowOnly({"name", "clip", "volume", "volumeVariance", "pitch", "pitchVariance", "loop", "mixerGroup"});
    Sound sound;
    sound.name = entry.Get<std::string>("name");
    sound.clip = AudioClip::Load(entry.Get<std::string>("clip"));
    entry.Read("volume", sound.volume);
    entry.Read("volumeVariance", sound.volumeVariance);
    entry.Read("pitch", sound.pitch);
    entry.Read("pitchVariance", sound.pitchVariance);
    entry.Read("loop", sound.loop);
    if (const auto group = entry.Find("mixerGroup")) {
        sound.mixerGroup = group->OneOf<MixerGroup>({{"Music", MixerGroup::Music}, {"SoundFx", MixerGroup::SoundFx}});
    }
    return sound;
}

} // namespace

DataManager& PlaceDataManager() {
    Ref<DataManager> data;
    BuildWhole([&data] {
        SceneObject& object = SceneObject::Create("DataManager");
        // Beside the data, the file store is also there for whatever is saved while a scene is torn down.
        object.AddComponent<SaveGameManager>();
        data = object.AddComponent<DataManager>();
        data->dontDestroyOnLoad = true;
    });
    return *data;
}

AudioManager& PlaceAudioManager() {
    Ref<AudioManager> audio;
    BuildWhole([&audio] {
        audio = SceneObject::Create("AudioManager").AddComponent<AudioManager>();
        audio->dontDestroyOnLoad = true;
        for (const JsonNode& entry : Assets::LoadJson("data/sounds.json")["sounds"].Items()) {
            audio->sounds.push_back(ReadSound(entry));
        }
    });
    return *audio;
}

} // namespace gloomers
