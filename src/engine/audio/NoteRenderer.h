#pragma once

#include <vector>

namespace gloomers {

struct SoundLayer;
struct SoundNote;

/// The samples of one note with its release; they begin and end at silence. `seed` picks the noise.
std::vector<float> RenderNote(const SoundLayer& layer, const SoundNote& note, unsigned seed);

} // namespace gloomers
