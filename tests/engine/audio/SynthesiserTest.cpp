/*
 * Renders one-layer recipes from JSON text and measures what comes out by cycles, loudness and the
 * jump at a loop's seam, so the tests don't depend on exact sample values. Render is the shared
 * way in, and a bad recipe surfaces there as an AssetError whose message names the field.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/core/JsonNode.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

namespace gloomers {
namespace {

// The settings must not be empty, since a comma follows them. The layer text becomes the sole
// element of the list, which is why an error path can start with layers[0].
std::vector<float> Render(const std::string& layer, const std::string& settings = R"("length": 1)") {
    return Synthesise(SoundRecipe::Read(JsonNode::Parse("{" + settings + R"(, "layers": [{)" + layer + "}]}", "test")));
}

TEST(AudioSynthesiser, APatternPlaysItsNotesRestsAndHoldsInTime) {
    // Four steps of 0.25 s fill the second: A4, a rest, Bb5, and a hold from the second string
    // that carries Bb5 on. The bar takes no time. The short release keeps A4 from ringing into the
    // rest.
    const auto samples = Render(R"("wave": "sine", "step": 0.25, "release": 0.001, "notes": ["A4 . | Bb5", "-"])");
    ASSERT_EQ(std::ssize(samples), synthesiserRate);
    // A step is a quarter of a second, so a tone of 440 Hz shows 440 / 4 = 110 cycles in it.
    const auto step = [&](int index) {
        return std::span(samples).subspan(index * samples.size() / 4, samples.size() / 4);
    };
    EXPECT_NEAR(Sounds::Cycles(step(0)), 440.0 / 4, 1.5);
    EXPECT_LT(Sounds::Loudness(step(1)), 0.03f);
    EXPECT_NEAR(Sounds::Cycles(step(2)), 932.3 / 4, 1.5);
    EXPECT_NEAR(Sounds::Cycles(step(3)), 932.3 / 4, 1.5);
}

TEST(AudioSynthesiser, FiltersShapeNoise) {
    // The sound lasts one second, so its count of cycles reads as a frequency in hertz.
    const auto cycles = [](const std::string& filter) {
        return Sounds::Cycles(Render(R"("wave": "noise", )" + filter));
    };
    EXPECT_LT(cycles(R"("lowPass": 300)"), 500);
    EXPECT_GT(cycles(R"("highPass": 8000)"), 9000);
    EXPECT_NEAR(cycles(R"("bandPass": 2000, "resonance": 20)"), 2000, 200);
    EXPECT_GT(cycles(R"("vowels": "i")"), cycles(R"("vowels": "u")"));
}

TEST(AudioSynthesiser, ALoopThatCutsAToneMidWaveStillJoinsSmoothly) {
    // 100.25 cycles leave a quarter of a wave over at the end, so simply repeating the samples
    // would jump from the crest to zero.
    const auto samples = Render(R"("wave": "sine", "pitch": 100.25)", R"("length": 1, "loop": true, "reverb": 0.5)");
    EXPECT_LT(Sounds::SeamJump(samples), 1.2f);
    EXPECT_GT(Sounds::Loudness(std::span(samples).last(500)), 0.1f) << "by overlap, not by fading out";
}

TEST(AudioSynthesiser, ErrorsNameTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("wave": "flute")", "layers[0].wave"},
        {R"("wave": "saw", "pitch": [200, 0])", "pitch[1]"},
        {R"("wave": "saw", "pitch": [])", "pitch: the list is empty"},
        {R"("wave": "saw", "vowels": "ay")", "vowels"},
        {R"("wave": "saw", "start": 3)", "start"},
        {R"("wave": "saw", "step": 0.1, "notes": "C4 H4")", "\"H4\" is no note"},
        {R"("wave": "saw", "lowpass": 300)", "lowpass: unknown field"}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Render(bad.first); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(bad.second)));
}

} // namespace
} // namespace gloomers
