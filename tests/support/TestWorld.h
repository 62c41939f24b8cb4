#pragma once

#include "engine/scene/World.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace gloomers {

/// A World on a temporary data folder, with a hand-stepped clock and no renderer.
class TestWorld {
public:
    TestWorld();
    virtual ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void Step(int frames = 1);
    /// Steps through `seconds` of real time.
    void RunFor(double seconds);
    /// Steps until the condition holds, for at most `seconds`, and tells whether it did.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Ends the World. The data folder stays.
    void Quit() { world.reset(); }
    /// Quits, and starts an empty World on the same data folder with `seed`.
    void Relaunch();

    /// Files in the data folder, behind the game's back. A missing one reads as empty.
    std::string ReadFile(std::string_view name) const;
    void WriteFile(std::string_view name, std::string_view bytes) const;

    const std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    double frameTime = 1.0 / 60;
    LogCapture log;
    std::unique_ptr<World> world;
};

/// build/shots/<name>.png, with its folder made.
std::filesystem::path ShotPath(std::string_view name);

} // namespace gloomers
