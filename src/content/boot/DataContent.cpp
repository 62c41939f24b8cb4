/*
 * Places the player-data and audio managers and checks that the catalogues' names lead somewhere.
 * Each manager is assembled inside a `BuildWhole` call, and a Ref outside the lambda brings it
 * back to the caller. The sounds read from JSON are then what the gloomers' sound names are
 * checked against, so the audio manager has to be placed before the check.
 */
#include "content/boot/DataContent.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Assets.h"
#include "match/audio/AudioManager.h"
#include "match/data/DataManager.h"
#include "match/data/SaveGameManager.h"

#include <algorithm>

namespace gloomers {
namespace {

Sound ReadSound(const JsonNode& entry) {
    // A new sound setting has to be added to this list as well as read below.
    entry.AllowOnly({"name", "clip", "volume", "volumeVariance", "pitch", "pitchVariance", "loop", "mixerGroup"});
    Sound sound;
    sound.name = entry.Get<std::string>("name");
    sound.clip = AudioClip::Load(entry.Get<std::string>("clip"));
    entry.Read("volume", sound.volume);
    entry.Read("volumeVariance", sound.volumeVariance);
    entry.Read("pitch", sound.pitch);
    entry.Read("pitchVariance", sound.pitchVariance);
    entry.Read("loop", sound.loop);
    // May be absent, in which case the sound keeps the group it was constructed with.
    if (const auto group = entry.Find("mixerGroup"))
        sound.mixerGroup = group->OneOf<MixerGroup>({{"Music", MixerGroup::Music}, {"SoundFx", MixerGroup::SoundFx}});
    return sound;
}

// Throws when `linked` is false. For a gun named "Pistol" the message would read "data/guns.json:
// Pistol: GunItem names no weapon".
void Require(bool linked, std::string_view file, std::string_view entry, std::string_view problem) {
    if (!linked)
        throw AssetError(fmt::format("data/{}: {}: {}", file, entry, problem));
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
        for (const JsonNode& entry : Assets::LoadJson("data/sounds.json")["sounds"].Items())
            audio->sounds.push_back(ReadSound(entry));
    });
    return *audio;
}

// Stops at the first broken link, so a second one shows up after the first is mended.
void CheckCatalogueLinks(const AudioManager& audio) {
    const Catalogues& catalogues = Catalogues::Get();
    // A copy, so that adding the empty-handed entry below leaves the catalogue unchanged. That
    // entry needs a weapon template like the others.
    std::vector<GunData*> guns = catalogues.guns.GunsDataList;
    guns.push_back(catalogues.noWeapon);
    for (const GunData* gun : guns)
        Require(static_cast<bool>(gun->GunItem), "guns.json", gun->Name, "GunItem names no weapon");
    // An unregistered scene has a negative index, hence the need to register the maps beforehand.
    for (const MapData& map : catalogues.maps.DataMaps)
        Require(Scenes::Current().IndexOf(map.MapName) >= 0, "maps.json", map.MapText, "MapName names no scene");
    // Compares exact names. A name listed twice still passes, since one match is enough.
    const auto hasSound = [&audio](const std::string& name) {
        return std::ranges::count(audio.sounds, name, &Sound::name) > 0;
    };
    for (const Gloomer* gloomer : catalogues.gloomers.Gloomers) {
        Require(hasSound(gloomer->SoundName), "gloomers.json", gloomer->Name, "SoundName names no sound");
        Require(hasSound(gloomer->JumpscareSound), "gloomers.json", gloomer->Name, "JumpscareSound names no sound");
    }
}

} // namespace gloomers
