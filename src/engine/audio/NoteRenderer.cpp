/*
 * Renders one note of a layer, block by block. For each block RenderNote has Tone set its pitch
 * and filter cutoffs, then draws samples from it and multiplies them by a level that runs straight
 * from one envelope value to the next. Within Tone a sample passes from oscillators or noise
 * through the formants, the other filters and the drive. Oscillator phases and filter states carry
 * over between blocks but not between notes.
 */
#include "engine/audio/NoteRenderer.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string_view>

namespace gloomers {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float SampleSeconds = 1.0f / synthesiserRate;
// Stays under half the sample rate, where the tangent in Filter::Tune would grow without bound.
constexpr float HighestFrequency = 0.45f * synthesiserRate;
/// Pitch and cutoffs are worked out once for this many samples.
constexpr size_t ControlBlock = 16;

constexpr size_t FormantCount = 3;
constexpr std::string_view VowelLetters = "aeiou";
/// The resonances of a mouth, in Hz, for each of `vowelLetters`.
constexpr float vowelFormants[][FormantCount] = {
    {800, 1200, 2700}, {500, 1850, 2600}, {300, 2300, 3100}, {480, 820, 2600}, {320, 720, 2400}};
constexpr float formantGains[FormantCount] = {1.8f, 1.3f, 0.6f};
constexpr float FormantResonance = 6;

float Semitones(float count) {
    return std::exp2(count / 12);
}

/// Frequencies glide by ratio, as the ear hears them.
float FrequencyAt(const Sweep& sweep, float progress) {
    // The sweep needs at least one value. Two values of 200 and 800 give 400 at half progress, not
    // 500. Progress beyond 1, as in the release, holds the last value.
    const float place = std::min(progress, 1.0f) * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<size_t>(place);
    const float next = sweep[std::min(index + 1, sweep.size() - 1)];
    return sweep[index] * std::pow(next / sweep[index], place - static_cast<float>(index));
}

/// A trapezoidal state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    // Changes the coefficients but leaves the two states alone, so retuning between blocks does
    // not interrupt the signal.
    void Tune(float cutoff, float resonance) {
        // The tangent makes up for the frequency warping of the trapezoidal rule, so the cutoff
        // lands where it was asked for.
        warp = std::tan(Turn / 2 * std::min(cutoff, HighestFrequency) * SampleSeconds);
        damping = 1 / resonance;
        scale = 1 / (1 + warp * (warp + damping));
    }

    Output Process(float input) {
        // The new band value depends on itself through the feedback; `scale` holds the solution of
        // that equation, so no delayed sample is needed.
        const float band = scale * (bandState + warp * (input - lowState));
        const float low = lowState + warp * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The three outputs add up to the input. Scaling the band by the damping keeps its peak at
        // 1 for any resonance, while the low output is boosted near the cutoff.
        return {low, band * damping, input - damping * band - low};
    }

private:
    float warp = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

class Oscillator {
public:
    /// `step` is the share of a cycle that one sample takes.
    float Next(const SoundLayer& layer, float step) {
        phase = Wrap(phase + step);
        if (layer.fm.depth == 0)
            return Shape(layer.wave, phase, step);
        // The modulator runs at a multiple of the note's own frequency, so the timbre follows the
        // pitch. `depth` is in radians, hence the division by Turn below.
        modulatorPhase = Wrap(modulatorPhase + step * layer.fm.rate);
        return Shape(layer.wave, Wrap(phase + std::sin(Turn * modulatorPhase) * layer.fm.depth / Turn), step);
    }

private:
    static float Wrap(float cycles) { return cycles - std::floor(cycles); }

    /// The jump is rounded over two samples, which keeps aliasing low.
    static float Saw(float at, float step) {
        const float ramp = 2 * at - 1;
        // Both corrections bring the wave to 0 at the jump: -1 + 1 just after it and 1 - 1 just
        // before it. One step away they have faded to nothing.
        if (at < step)
            return ramp + (1 - at / step) * (1 - at / step);
        if (at > 1 - step)
            return ramp - (1 + (at - 1) / step) * (1 + (at - 1) / step);
        return ramp;
    }

    static float Shape(Waveform wave, float at, float step) {
        switch (wave) {
        case Waveform::Sine:
            return std::sin(Turn * at);
        case Waveform::Triangle:
            return 4 * std::abs(at - 0.5f) - 1;
        case Waveform::Saw:
            return Saw(at, step);
        case Waveform::Square:
            // Two saws half a cycle apart cancel each other's slope: a quarter in, -0.5 - 0.5
            // gives -1, and at three quarters 0.5 + 0.5 gives 1. Both edges inherit the rounding.
            return Saw(at, step) - Saw(Wrap(at + 0.5f), step);
        case Waveform::Noise:
            break;
        }
        return 0;
    }

    float phase = 0;
    float modulatorPhase = 0;
};

/// The tone of one note, before its envelope.
class Tone {
public:
    // Keeps references to the layer and the note, which must outlive it. Vowels become one sweep
    // per formant: "ai" makes the first glide from 800 to 300 Hz. Each letter must occur in
    // VowelLetters, as its position there picks the row.
    Tone(const SoundLayer& layer, const SoundNote& note, unsigned seed) : layer(layer), note(note), noise(seed) {
        for (const char vowel : layer.vowels)
            for (size_t i = 0; i < FormantCount; ++i)
                formantSweeps[i].push_back(vowelFormants[VowelLetters.find(vowel)][i]);
    }

    void Tune(float time) {
        const float progress = time / note.length;
        const float vibrato = Semitones(layer.vibrato.depth * std::sin(Turn * layer.vibrato.rate * time));
        // Vibrato and transposition are ratios, so they multiply the swept frequency. The cap
        // comes last, to hold for the combined result.
        step =
            std::min(FrequencyAt(layer.pitch, progress) * note.transpose * vibrato, HighestFrequency) * SampleSeconds;
        // An empty sweep means that the filter is unused; Filtered skips it by the same test.
        const auto tune = [progress](Filter& filter, const Sweep& sweep, float resonance) {
            if (!sweep.empty())
                filter.Tune(FrequencyAt(sweep, progress), resonance);
        };
        tune(lowPass, layer.lowPass, layer.resonance);
        tune(highPass, layer.highPass, layer.resonance);
        tune(bandPass, layer.bandPass, layer.resonance);
        for (size_t i = 0; i < FormantCount; ++i)
            tune(formants[i], formantSweeps[i], FormantResonance);
    }

    float Next() {
        const float sample = Filtered(Source());
        // The drive acts before RenderNote applies the level, so a note keeps its distortion while
        // it fades.
        return layer.drive > 0 ? std::tanh(sample * layer.drive) : sample;
    }

private:
    float Noise() { return static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1; }

    float Source() {
        if (layer.wave == Waveform::Noise)
            return Noise();
        float sample = first.Next(layer, step);
        // Halving the sum keeps two oscillators within the range of one.
        if (layer.detune != 0)
            sample = (sample + second.Next(layer, step * secondRatio)) / 2;
        return layer.breath > 0 ? std::lerp(sample, Noise(), layer.breath) : sample;
    }

    float Filtered(float sample) {
        if (!layer.vowels.empty()) {
            float spoken = 0;
            // The formants work side by side on the same input and are summed, whereas the filters
            // after them work in series.
            for (size_t i = 0; i < FormantCount; ++i)
                spoken += formants[i].Process(sample).band * formantGains[i];
            sample = spoken;
        }
        sample = layer.lowPass.empty() ? sample : lowPass.Process(sample).low;
        sample = layer.highPass.empty() ? sample : highPass.Process(sample).high;
        return layer.bandPass.empty() ? sample : bandPass.Process(sample).band;
    }

    const SoundLayer& layer;
    const SoundNote& note;
    const float secondRatio = Semitones(layer.detune);
    std::minstd_rand noise;
    float step = 0;
    Oscillator first;
    Oscillator second;
    Filter lowPass;
    Filter highPass;
    Filter bandPass;
    std::array<Filter, FormantCount> formants;
    std::array<Sweep, FormantCount> formantSweeps;
};

float Envelope(const SoundLayer& layer, const SoundNote& note, float time) {
    float level = layer.gain * std::min(time / layer.attack, 1.0f);
    // Before the note's end the value exceeds 1 and is clamped. With a release of 0.5 seconds the
    // level is halved 0.25 seconds after the end.
    level *= std::clamp(1 - (time - note.length) / layer.release, 0.0f, 1.0f);
    if (layer.decay > 0)
        level *= std::exp(-time / layer.decay);
    // Tremolo starts at full level and dips to 1 - depth halfway through each cycle.
    return level * (1 - layer.tremolo.depth * (0.5f - 0.5f * std::cos(Turn * layer.tremolo.rate * time)));
}

} // namespace

std::vector<float> RenderNote(const SoundLayer& layer, const SoundNote& note, unsigned seed) {
    constexpr unsigned seedSpread = 2654435761U; // neighbouring seeds would begin with nearly the same noise
    // Rounds up to whole blocks, so the last one ends no earlier than the release, where the
    // envelope is 0: 100 samples would take 7 blocks, or 112 samples.
    const auto blocks = static_cast<size_t>(std::ceil((note.length + layer.release) * synthesiserRate / ControlBlock));
    std::vector<float> samples;
    samples.reserve(blocks * ControlBlock);
    Tone tone(layer, note, seed * seedSpread);
    float level = 0;
    // Counts from 1 because pitch and envelope are taken at the block's end. The level starts from
    // 0, so even an instant attack ramps up over the first 16 samples.
    for (size_t block = 1; block <= blocks; ++block) {
        const float blockEnd = static_cast<float>(block * ControlBlock) * SampleSeconds;
        // Measured from the level actually reached, so rounding errors from earlier blocks do not
        // build up.
        const float slope = (Envelope(layer, note, blockEnd) - level) / ControlBlock;
        tone.Tune(blockEnd);
        for (size_t i = 0; i < ControlBlock; ++i) {
            samples.push_back(tone.Next() * level);
            level += slope;
        }
    }
    return samples;
}

} // namespace gloomers
