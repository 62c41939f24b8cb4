#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/Component.h"

// Small components that only serve the look of the home screens.

namespace gloomers {

/// Keeps a label or a picture in step with the game's state, before each frame is drawn.
class Mirror : public Component {
public:
    explicit Mirror(std::function<void()> refresh) : refresh(std::move(refresh)) {}

    void OnLateUpdate() override { refresh(); }

private:
    std::function<void()> refresh;
};

/// Slides a strip of tiles to the left for ever, on real time.
class Conveyor : public Component {
public:
    /// In canvas units, and canvas units a second.
    Conveyor(float tileWidth, float speed) : tileWidth(tileWidth), speed(speed) {}

    void OnUpdate() override;

private:
    float tileWidth;
    float speed;
};

/// Plays a named sound whenever its object is shown.
class Fanfare : public Component {
public:
    explicit Fanfare(std::string sound) : sound(std::move(sound)) {}

    void OnEnable() override;

private:
    std::string sound;
};

} // namespace gloomers
