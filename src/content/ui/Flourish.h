#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// A small movement that livens a screen up. It runs on real time, from whenever its object is shown.
class Flourish : public Component {
public:
    enum class Kind {
        PopIn, ///< `amount` is the delay in seconds.
        Pulse, ///< `amount` is the share by which it grows.
        Spin   ///< `amount` is in degrees a second.
    };

    Flourish(Kind kind, float amount) : kind(kind), amount(amount) {}

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Show();

    Kind kind;
    float amount;
    float age = 0;
};

} // namespace gloomers
