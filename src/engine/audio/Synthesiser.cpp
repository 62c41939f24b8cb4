/*
 * Renders a recipe to samples in one pass over a shared buffer. The notes of the layers are summed
 * first, then come overdrive, echo, reverb, removal of a constant offset, a fade for sounds that
 * do not loop, and scaling to the peak. The effects with memory are callables that Apply runs
 * sample by sample. Scaling comes last because the earlier steps change the level.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/audio/NoteRenderer.h"
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace gloomers {
namespace {

using Samples = std::vector<float>;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * synthesiserRate));
}

class DelayLine {
public:
    // At least one sample, so that the cursor always has a valid place.
    explicit DelayLine(float seconds) : samples(std::max<size_t>(1, SampleCount(seconds))) {}

    // The sample pushed one full length ago. Read it before Push, which overwrites that same
    // place.
    float Oldest() const { return samples[cursor]; }

    void Push(float sample) {
        constexpr float inaudible = 1e-9f; // smaller values would decay into slow denormals
        samples[cursor] = std::abs(sample) < inaudible ? 0 : sample;
        cursor = cursor + 1 == samples.size() ? 0 : cursor + 1;
    }

private:
    Samples samples;
    size_t cursor = 0;
};

/// Schroeder's reverberator: damped combs side by side, then all-pass filters in a row.
class Room {
public:
    float Process(float input) {
        constexpr float feedback = 0.8f;
        constexpr float brightness = 0.55f;
        constexpr float diffusion = 0.5f;
        float output = 0;
        for (size_t i = 0; i < combs.size(); ++i) {
            output += combs[i].Oldest() / static_cast<float>(combs.size());
            // A low-pass inside the feedback loop: the new value is 0.45 of the old one plus 0.55
            // of the delayed sample, so high tones die away faster than low ones.
            damped[i] = std::lerp(damped[i], combs[i].Oldest(), brightness);
            combs[i].Push(input + damped[i] * feedback);
        }
        for (DelayLine& allPass : allPasses) {
            const float delayed = allPass.Oldest();
            // Feeding the delayed sample forward and back with the same factor spreads the echoes
            // in time but leaves the level of each frequency alone.
            const float stored = output + delayed * diffusion;
            allPass.Push(stored);
            output = delayed - stored * diffusion;
        }
        return output;
    }

private:
    std::array<DelayLine, 4> combs{DelayLine(0.0297f), DelayLine(0.0371f), DelayLine(0.0411f), DelayLine(0.0437f)};
    std::array<float, 4> damped{};
    std::array<DelayLine, 2> allPasses{DelayLine(0.005f), DelayLine(0.0017f)};
};

/// Runs a filter that has memory. A loop is first led in with its own end, as it will be when it plays.
template <typename Filter>
void Apply(Samples& samples, bool loop, Filter filter) {
    if (loop) {
        constexpr float leadInSeconds = 3;
        const size_t leadIn = std::min(samples.size(), SampleCount(leadInSeconds));
        // The output is dropped; only the filter's memory matters. The algorithm takes its
        // function by value, so without the reference the lead-in would warm up a copy.
        std::for_each(samples.end() - static_cast<std::ptrdiff_t>(leadIn), samples.end(), std::ref(filter));
    }
    for (float& sample : samples)
        sample = filter(sample);
}

Samples MixLayers(const SoundRecipe& recipe) {
    Samples mix(std::max<size_t>(1, SampleCount(recipe.length)));
    unsigned seed = 0;
    for (const SoundLayer& layer : recipe.layers) {
        for (const SoundNote& note : layer.notes) {
            size_t at = SampleCount(note.start);
            // Each note gets a seed of its own, counted in order, so the same recipe gives the
            // same sound.
            for (const float sample : RenderNote(layer, note, ++seed))
                if (recipe.loop || at < mix.size())
                    mix[at++ % mix.size()] += sample;
        }
    }
    return mix;
}

void ScaleToPeak(Samples& samples, float peak) {
    // The projection only guides the comparison and the element itself comes back, perhaps
    // negative, hence the outer absolute value. The list must not be empty.
    const float loudest = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    // Silence stays as it is, which avoids a division by zero.
    if (loudest > 0)
        std::ranges::for_each(samples, [gain = peak / loudest](float& sample) { sample *= gain; });
}

void AddSpace(Samples& samples, const SoundRecipe& recipe) {
    if (const auto& echo = recipe.echo) {
        Apply(samples, recipe.loop, [line = DelayLine(echo->delay), feedback = echo->feedback](float input) mutable {
            const float output = input + line.Oldest() * feedback;
            // The output is stored, not the input, so echoes repeat: with a feedback of 0.3 a
            // click returns at 0.3, then 0.09.
            line.Push(output);
            return output;
        });
    }
    if (recipe.reverb > 0) {
        Apply(samples, recipe.loop, [room = Room(), share = recipe.reverb](float input) mutable {
            return input + room.Process(input) * share;
        });
    }
}

void RemoveOffset(Samples& samples, bool loop) {
    constexpr float following = 0.004f; // about 20 Hz
    Apply(samples, loop, [offset = 0.0f](float input) mutable {
        offset = std::lerp(offset, input, following);
        return input - offset;
    });
}

void FadeOut(Samples& samples) {
    const size_t fade = samples.size() / 10;
    // Counts back from the last sample, which becomes 0. Of 1000 samples the last 100 fade,
    // starting at a factor of 0.99. Below 10 samples nothing fades.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    Samples samples = MixLayers(recipe);
    if (recipe.drive > 0) {
        // Scaling to the drive first makes the distortion independent of how loud the layers add
        // up. A drive of 1 bends the loudest sample to about 0.76, and 5 almost to 1.
        ScaleToPeak(samples, recipe.drive);
        std::ranges::for_each(samples, [](float& sample) { sample = std::tanh(sample); });
    }
    AddSpace(samples, recipe);
    RemoveOffset(samples, recipe.loop);
    if (!recipe.loop)
        FadeOut(samples);
    ScaleToPeak(samples, recipe.peak);
    return samples;
}

} // namespace gloomers
