/*
 * Turns a JSON description of a sound into a SoundRecipe and rejects what is out of range. Read
 * takes the fields of the whole sound first, because each layer needs the sound's length to limit
 * and default its own times. ReadLayer then fills one layer, either with the notes of a written
 * pattern or with a single note. Problems are reported through the JSON node at fault, so that the
 * message can name its place.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/core/JsonNode.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

namespace gloomers {
namespace {

struct Range {
    float low;
    float high;
};

constexpr Range AnyTime{0, 120};
// The lower bound keeps lengths and delays above zero; at 32000 samples a second it is 16 samples.
constexpr Range Duration{0.0005f, 120};
constexpr Range Frequency{1, 20000};
constexpr Range Share{0, 1};
constexpr Range Amount{0, 1000};

float Number(const JsonNode& json, Range range) {
    const auto number = json.As<float>();
    if (number < range.low || number > range.high)
        json.Fail(fmt::format("expected {} to {}", range.low, range.high));
    return number;
}

float Number(const JsonNode& json, std::string_view key, Range range, float fallback) {
    const auto member = json.Find(key);
    // The fallback is returned as it is, without a range check.
    return member ? Number(*member, range) : fallback;
}

/// A member that may be one value or a list of them.
std::vector<JsonNode> OneOrMore(const JsonNode& json) {
    // Refusing an empty list here means that a sweep which was given has at least one value, so
    // ReadLayer can take the front of the pitch.
    if (json.IsArray() && json.Size() == 0)
        json.Fail("the list is empty");
    return json.IsArray() ? json.Items() : std::vector{json};
}

Sweep ReadSweep(const JsonNode& json, std::string_view key, const Sweep& fallback = {}) {
    const auto member = json.Find(key);
    if (!member)
        return fallback;
    Sweep sweep;
    for (const JsonNode& point : OneOrMore(*member))
        sweep.push_back(Number(point, Frequency));
    return sweep;
}

Modulation ReadModulation(const JsonNode& json, std::string_view key, Range depth) {
    const auto pair = json.Find(key);
    // A pair of rate and depth. Each number is checked by its own node, so an error points at the
    // one that is wrong.
    return pair ? Modulation{Number((*pair)[0], Amount), Number((*pair)[1], depth)} : Modulation{};
}

/// From a name such as "A4", "C#5" or "Bb2".
float NoteFrequency(const std::string& name, const JsonNode& where) {
    // The position of a letter is its distance from C in semitones: D is at 2, F at 5, A at 9. The
    // spaces stand for the black keys.
    constexpr std::string_view semitonesFromC = "C D EF G A B";
    constexpr int concertA = 4 * 12 + 9;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '9')
        where.Fail(fmt::format("\"{}\" is no note", name));
    const int accidental = altered ? (name[1] == '#' ? 1 : -1) : 0;
    // "C#5" gives 5 * 12 + 0 + 1 = 61, four semitones above A4 at 57, so about 554 Hz. An
    // accidental may cross the octave: "Cb4" gives 47, the same as "B3".
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(semitonesFromC.find(name[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(semitone - concertA) / 12);
}

/// The steps of a pattern, without its bar lines.
std::vector<std::string> ReadSteps(const JsonNode& json) {
    std::vector<std::string> steps;
    for (const JsonNode& line : OneOrMore(json)) {
        std::istringstream words(line.As<std::string>());
        // Words are split at white space only, so a bar line has to stand apart from the notes.
        // Several lines run on as one pattern.
        for (std::string word; words >> word;)
            if (word != "|")
                steps.push_back(word);
    }
    return steps;
}

std::vector<SoundNote> ReadPattern(const JsonNode& json, float start, float basePitch) {
    const JsonNode pattern = json["notes"];
    const auto steps = ReadSteps(pattern);
    const float step = Number(json["step"], Duration);
    const float gate = Number(json, "gate", {0.01f, 1}, 1);
    // A pattern without steps gives a count of 0, so the loop never reaches the remainder by zero
    // below.
    const auto count = steps.size() * static_cast<std::size_t>(Number(json, "repeat", {1, 1000}, 1));
    std::vector<SoundNote> notes;
    std::size_t chord = 0; // the first of the notes that a "-" would hold
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& word = steps[i % steps.size()];
        if (word == "-") {
            // A hold adds a whole step, whatever the gate. With a step of 0.2 and a gate of 0.5,
            // "A4 -" lasts 0.1 + 0.2 = 0.3 seconds. At the start of a repeat it prolongs the last
            // chord of the round before.
            for (std::size_t held = chord; held < notes.size(); ++held)
                notes[held].length += step;
            continue;
        }
        // A rest moves this mark too but adds no notes, so a "-" after a "." holds nothing.
        chord = notes.size();
        std::istringstream names(word == "." ? "" : word);
        for (std::string name; std::getline(names, name, '+');) {
            // The factor is relative to the first value of the layer's pitch sweep, so a named
            // note starts at its own frequency and the sweep keeps its shape. "x" plays the
            // layer's pitch unchanged. With a base of 440, "A5" gives 2.
            const float transpose = name == "x" ? 1 : NoteFrequency(name, pattern) / basePitch;
            notes.push_back({start + static_cast<float>(i) * step, step * gate, transpose});
        }
    }
    return notes;
}

SoundLayer ReadLayer(const JsonNode& json, float soundLength) {
    json.AllowOnly({"wave",     "pitch",    "vibrato",   "tremolo", "fm",    "detune", "breath", "lowPass",
                    "highPass", "bandPass", "resonance", "vowels",  "drive", "gain",   "attack", "decay",
                    "release",  "start",    "length",    "notes",   "step",  "gate",   "repeat"});
    using enum Waveform;
    SoundLayer layer;
    layer.wave = json["wave"].OneOf<Waveform>(
        {{"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}, {"noise", Noise}});
    layer.pitch = ReadSweep(json, "pitch", layer.pitch);
    layer.vibrato = ReadModulation(json, "vibrato", {0, 24});
    layer.tremolo = ReadModulation(json, "tremolo", Share);
    layer.fm = ReadModulation(json, "fm", Amount);
    layer.detune = Number(json, "detune", {-24, 24}, layer.detune);
    layer.breath = Number(json, "breath", Share, layer.breath);
    layer.lowPass = ReadSweep(json, "lowPass");
    layer.highPass = ReadSweep(json, "highPass");
    layer.bandPass = ReadSweep(json, "bandPass");
    layer.resonance = Number(json, "resonance", {0.1f, 100}, layer.resonance);
    json.Read("vowels", layer.vowels);
    if (layer.vowels.find_first_not_of("aeiou") != std::string::npos)
        json["vowels"].Fail("expected only a, e, i, o and u");
    layer.drive = Number(json, "drive", Amount, layer.drive);
    layer.gain = Number(json, "gain", Amount, layer.gain);
    layer.attack = Number(json, "attack", Duration, layer.attack);
    layer.decay = Number(json, "decay", AnyTime, layer.decay);
    layer.release = Number(json, "release", Duration, layer.release);

    // The latest start leaves the shortest duration before the end of the sound, so the default
    // length below stays above zero.
    const float start = Number(json, "start", {0, soundLength - Duration.low}, 0);
    // With a pattern, the lengths come from step, gate and holds, and "length" is not read.
    if (json.Has("notes"))
        layer.notes = ReadPattern(json, start, layer.pitch.front());
    else
        layer.notes = {{start, Number(json, "length", Duration, soundLength - start)}};
    return layer;
}

} // namespace

SoundRecipe SoundRecipe::Read(const JsonNode& json) {
    json.AllowOnly({"length", "loop", "peak", "drive", "reverb", "echo", "layers"});
    SoundRecipe recipe;
    recipe.length = Number(json["length"], Duration);
    json.Read("loop", recipe.loop);
    recipe.peak = Number(json, "peak", Share, recipe.peak);
    recipe.drive = Number(json, "drive", Amount, recipe.drive);
    recipe.reverb = Number(json, "reverb", Share, recipe.reverb);
    // Feedback stays below 1, so each repeat is quieter than the last and the echo dies away.
    if (const auto echo = json.Find("echo"))
        recipe.echo = Echo{Number((*echo)[0], Duration), Number((*echo)[1], {0, 0.95f})};
    for (const JsonNode& layer : json["layers"].Items())
        recipe.layers.push_back(ReadLayer(layer, recipe.length));
    return recipe;
}

} // namespace gloomers
