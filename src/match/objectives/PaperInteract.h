#pragma once

#include "match/objectives/Waypoint.h"

namespace gloomers {

/// A note with one digit of the chest's code. Reading it destroys its parent object.
class PaperInteract final : public Waypoint {
public:
    int index = 0; ///< The digit's place in the code.
    int passNumber = 0;

    void StartProgress() override;
};

} // namespace gloomers
