#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <utility>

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

/// Acts whenever its object is shown.
class WhenShown : public Component {
public:
    explicit WhenShown(std::function<void()> action) : action(std::move(action)) {}

    void OnEnable() override { action(); }

private:
    std::function<void()> action;
};

/// Has a prize's jingle played whenever `panel` is shown.
void AddFanfare(SceneObject& panel);

/// On the gold counter: jumps and jingles when the player's gold changes.
class GoldJingle : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    int gold = 0;
    float swell = 0; ///< The share by which it is drawn larger just now.
};

} // namespace gloomers
