#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gloomers {

class JsonNode;

/// Values spread evenly over a note, from its start to its end. Empty means "not used".
using Sweep = std::vector<float>;

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

struct SoundNote {
    float start = 0;     ///< seconds from the start of the sound
    float length = 0;    ///< seconds, without the release
    float transpose = 1; ///< factor on the layer's pitch
};

struct Modulation {
    float rate = 0;
    float depth = 0;
};

/// One instrument and the notes that it plays: oscillator, then filters, then overdrive, then envelope.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    Sweep pitch = {440}; ///< Hz
    Modulation vibrato;  ///< Hz, semitones
    Modulation tremolo;  ///< Hz, 0 to 1
    Modulation fm;       ///< frequency as a multiple of the pitch, depth in radians
    float detune = 0;    ///< semitones to a second oscillator; 0 for none
    float breath = 0;    ///< share of noise mixed into the oscillator
    Sweep lowPass;       ///< Hz
    Sweep highPass;      ///< Hz
    Sweep bandPass;      ///< Hz
    float resonance = 0.7f;
    std::string vowels; ///< letters of "aeiou" that a mouth shapes in turn during a note
    float drive = 0;    ///< 0 is clean
    float gain = 1;
    float attack = 0.002f; ///< seconds
    float decay = 0;       ///< seconds in which the level falls to a third; 0 holds it
    float release = 0.02f; ///< seconds after the note's end
    std::vector<SoundNote> notes;
};

struct Echo {
    float delay = 0.1f; ///< seconds
    float feedback = 0.3f;
};

/// A sound as text describes it. docs/content.md lists the fields.
struct SoundRecipe {
    float length = 1; ///< seconds
    /// What rings past the end of a loop is laid over its start, so the seam cannot click.
    bool loop = false;
    float peak = 0.8f; ///< the finished sound is scaled to this
    float drive = 0;
    float reverb = 0; ///< share of room sound, 0 to 1
    std::optional<Echo> echo;
    std::vector<SoundLayer> layers;

    static SoundRecipe Read(const JsonNode& json);
};

} // namespace gloomers
