/*
 * Owns a temporary folder and the World that runs on it, and moves time only by whole ticks of
 * `frameTime`. Construction and relaunching share one path, so a restarted World differs from the
 * first only in what the folder and `seed` hold.
 */
#include "support/TestWorld.h"

#include "engine/storage/Assets.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace gloomers {
namespace {

namespace fs = std::filesystem;

// mkdtemp writes the chosen name over the X's, so `pattern` is the real path afterwards.
fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "gloomers-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

} // namespace

TestWorld::TestWorld() : dataFolder(MakeTemporaryFolder()) {
    Relaunch();
}

TestWorld::~TestWorld() {
    // The World must end before its folder is removed, as it may still use files there.
    Quit();
    std::error_code ignored;
    fs::remove_all(dataFolder, ignored);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world->Tick(frameTime);
}

void TestWorld::RunFor(double seconds) {
    // Rounds rather than truncates, so 0.5 seconds at 1/60 gives 30 frames even if the division
    // lands just below.
    Step(static_cast<int>(std::lround(seconds / frameTime)));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and after the last: 10 seconds at 1/60 allow
    // 600 steps, and 0 seconds just one test.
    for (auto framesLeft = std::lround(seconds / frameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

void TestWorld::Relaunch() {
    using namespace std::chrono;
    // Without this the new World would be constructed while the old one still existed.
    Quit();
    world = std::make_unique<World>(WorldSettings{dataFolder, seed, sys_days{2025y / June / 1} + 12h});
}

std::string TestWorld::ReadFile(std::string_view name) const {
    std::ostringstream bytes;
    // relative_path drops a leading slash; joined as it stands, an absolute name would replace the
    // data folder.
    bytes << std::ifstream(dataFolder / fs::path(name).relative_path(), std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void TestWorld::WriteFile(std::string_view name, std::string_view bytes) const {
    std::ofstream(dataFolder / fs::path(name).relative_path(), std::ios::binary) << bytes;
}

fs::path ShotPath(std::string_view name) {
    const fs::path file = Assets::Path("../../shots").lexically_normal() / (std::string(name) + ".png");
    fs::create_directories(file.parent_path());
    return file;
}

} // namespace gloomers
