#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gloomers {

struct SoundRecipe;

/// A cheap handle to a sound. The default one is empty, and playing it does nothing.
class AudioClip {
public:
    AudioClip() = default;

    /// `path` is relative to the assets and has no extension: "sounds/ui/ButtonClick". The recipe is read once for
    /// each World; an error names the file and the field. Samples are made in the background, and only for a device.
    static AudioClip Load(std::string_view path);

    const std::string& Path() const { return path; }
    /// Seconds at pitch 1; zero when empty.
    float Length() const;
    const std::shared_ptr<const SoundRecipe>& Recipe() const { return recipe; }

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const AudioClip& other) const { return recipe == other.recipe; }

private:
    std::string path;
    std::shared_ptr<const SoundRecipe> recipe;
};

} // namespace gloomers
