#pragma once

#include <vector>

namespace gloomers {

struct SoundRecipe;

inline constexpr int synthesiserRate = 32000;

/// Mono samples in [-1, 1] at `synthesiserRate`. A pure function of the recipe, so any thread may call it.
std::vector<float> Synthesise(const SoundRecipe& recipe);

} // namespace gloomers
