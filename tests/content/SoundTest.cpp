/*
 * Checks sound data from two directions. The first test searches the C++ sources with regular
 * expressions for the sounds that code asks for, adds names that come from constants and game
 * data, and matches them against the recipe files and the sound list. The second synthesises each
 * recipe and measures the samples. A new way of playing sounds in code needs a pattern here, or
 * its names go unchecked.
 */
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesiser.h"
#include "engine/storage/Assets.h"
#include "match/base/ConstantString.h"
#include "support/Sounds.h"
#include "support/WorldFixture.h"

#include <fstream>
#include <regex>
#include <set>

namespace gloomers {
namespace {

namespace fs = std::filesystem;

using ContentSounds = WorldFixture;

/// What the pattern's first group matches in the game's sources, on the lines that contain `clue`.
std::set<std::string> NamesInSources(std::string_view clue, const std::regex& pattern) {
    std::set<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(Assets::Path("../../../src"))) {
        std::ifstream text(file.path().extension() == ".cpp" ? file.path() : "");
        std::smatch match;
        // One search per line keeps only the first match, so a second name on the same line is not
        // collected.
        for (std::string line; std::getline(text, line);)
            if (line.find(clue) != std::string::npos && std::regex_search(line, match, pattern))
                names.insert(match[1]);
    }
    return names;
}

TEST_F(ContentSounds, EveryNameThatTheCodePlaysExists) {
    // The three patterns agree on paths relative to the sounds folder: "sounds/player/Steps" loses
    // its first part in the capture, while "level/Rotor" is kept whole.
    auto paths = NamesInSources("\"sounds/", std::regex(R"re("sounds/(\w+/\w+)")re"));
    paths.merge(NamesInSources("\"level/", std::regex(R"re("(level/\w+)")re")));
    paths.merge(NamesInSources("AddSound(", std::regex(R"re("(\w+/\w+)")re")));
    // Guards against a pattern that no longer matches: an empty set would let the loop below pass
    // without checking a thing.
    EXPECT_THAT(paths, testing::IsSupersetOf({"player/Steps", "level/Rotor", "hits/Explosion"}));
    for (const std::string& path : paths)
        EXPECT_TRUE(Assets::Exists("sounds/" + path + ".json")) << path;

    auto names = NamesInSources("udio", std::regex(R"re([Aa]udio.*(?:Play|Pause)\("(\w+)")re"));
    names.merge(NamesInSources("Fanfare>", std::regex(R"re(\("(\w+)")re")));
    EXPECT_THAT(names, testing::IsSupersetOf({"BG1", "Hit", "ButtonClick"}));
    names.insert(ConstantString::SOUNDBOTNAME.begin(), ConstantString::SOUNDBOTNAME.end());
    for (const JsonNode& gloomer : Assets::LoadJson("data/gloomers.json")["gloomers"].Items())
        names.insert({gloomer.Get<std::string>("SoundName"), gloomer.Get<std::string>("JumpscareSound", "Jumpscare")});
    for (const JsonNode& sound : Assets::LoadJson("data/sounds.json")["sounds"].Items()) {
        EXPECT_TRUE(Assets::Exists(sound.Get<std::string>("clip") + ".json")) << sound.Get<std::string>("clip");
        // Erasing a name that no code plays does nothing, so unused entries are allowed and what
        // remains is exactly what the list lacks.
        names.erase(sound.Get<std::string>("name"));
    }
    EXPECT_THAT(names, testing::IsEmpty()) << "these are missing from data/sounds.json";
}

TEST_F(ContentSounds, EverySoundIsAudibleAndNeitherClipsNorClicks) {
    const auto files = Assets::List("sounds", ".json");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const SoundRecipe recipe = SoundRecipe::Read(Assets::LoadJson(file));
        const auto samples = Synthesise(recipe);
        EXPECT_LT(Sounds::Peak(samples), 0.96f);
        EXPECT_GT(Sounds::Loudness(samples), 0.02f);
        // A loop may start and end away from zero as long as its ends meet; a one-shot has silence
        // around it and must begin and end near zero.
        if (recipe.loop)
            EXPECT_LT(Sounds::SeamJump(samples), 1.2f);
        else
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.001f);
    }
}

} // namespace
} // namespace gloomers
