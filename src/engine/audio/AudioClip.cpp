/*
 * Loads each sound recipe once for each World and hands out clips that share it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/scene/World.h"
#include "engine/storage/Assets.h"

#include <map>

namespace gloomers {
namespace {

struct ClipCache {
    std::map<std::string, AudioClip, std::less<>> byPath;
};

} // namespace

AudioClip AudioClip::Load(std::string_view path) {
    auto& cache = World::Current().Slot<ClipCache>().byPath;
    if (const auto known = cache.find(path); known != cache.end())
        return known->second;
    AudioClip clip;
    clip.path = path;
    clip.recipe = std::make_shared<SoundRecipe>(SoundRecipe::Read(Assets::LoadJson(clip.path + ".json")));
    // The clip is cached only after reading succeeded, so a failed load is tried again next time.
    // Clips of one path share a recipe pointer, which is what makes them compare equal.
    AudioSystem::Get().Prepare(clip);
    return cache.emplace(path, clip).first->second;
}

float AudioClip::Length() const {
    return recipe ? recipe->length : 0;
}

} // namespace gloomers
