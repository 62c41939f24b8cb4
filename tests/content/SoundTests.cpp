/*
 * Synthesises the recipes found under the sounds folder and measures their samples for peak,
 * loudness and clean ends.
 */
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesiser.h"
#include "engine/storage/Assets.h"
#include "support/Sounds.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using ContentSounds = WorldFixture;

TEST_F(ContentSounds, EverySoundIsAudibleAndNeitherClipsNorClicks) {
    const auto files = Assets::List("sounds", ".json");
    // Without this an empty listing would pass, as the loop would have nothing to check.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const SoundRecipe recipe = SoundRecipe::Read(Assets::LoadJson(file));
        const auto samples = Synthesise(recipe);
        EXPECT_LT(Sounds::Peak(samples), 0.96f);
        EXPECT_GT(Sounds::Loudness(samples), 0.02f);
        // Loops are judged by the jump where the end meets the start, other sounds by their
        // outermost samples.
        if (recipe.loop)
            EXPECT_LT(Sounds::SeamJump(samples), 1.2f);
        else
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.001f);
    }
}

} // namespace
} // namespace gloomers
