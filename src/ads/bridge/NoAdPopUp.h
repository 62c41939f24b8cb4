#pragma once

#include "engine/ui/Toast.h"

namespace gloomers::KEVO {

/// The notice that no ad is ready. Each time it is shown it takes a place where it covers no text of the screen, and
/// rises as it fades. It runs on real time, since most offers are made while the game is paused.
class NoAdPopUp : public Toast {
public:
    void OnEnable() override;

    float speed = 10; ///< Canvas units a second, while it fades.
};

} // namespace gloomers::KEVO
