#pragma once

#include <SDL.h>

namespace gloomers::sdl {

/// Passes a keyboard, mouse or finger event on to the current World's Input. Other events are ignored.
void FeedInput(const SDL_Event& event, float pixelsPerPoint);

} // namespace gloomers::sdl
