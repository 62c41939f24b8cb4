#pragma once

#include <SDL.h>

#include <memory>

namespace gloomers::sdl {

/// The gamepad that was plugged in last, if any.
class Gamepad {
public:
    /// Handles a gamepad event, and tells whether it was one.
    bool Take(const SDL_Event& event);
    /// Both motors run from 0 to 1, until the next call.
    void Rumble(float low, float high) const;
    void Buzz(float strength, float seconds) const;

private:
    void RunMotors(float low, float high, float seconds) const;

    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> pad{nullptr, SDL_GameControllerClose};
};

} // namespace gloomers::sdl
