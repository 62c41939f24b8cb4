#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace gloomers {

/// Game time stands still while one of these is enabled, whatever the time scale says. Frames and real time go on.
/// It is for what covers the game from outside, such as a full-screen ad, and must not disturb the game's own pauses.
class GameTimeHold final : public Component {
public:
    static bool IsHeld() { return Count() > 0; }

    void OnEnable() override { ++Count(); }
    void OnDisable() override { --Count(); }

private:
    struct Holds {
        int count = 0;
    };

    static int& Count() { return World::Current().Slot<Holds>().count; }
};

} // namespace gloomers
