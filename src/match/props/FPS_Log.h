#pragma once

#include "match/base/Singleton.h"

namespace gloomers {

class Text;

/// Writes the frame rate into a label.
class FPS_Log : public yonta_base::Singleton<FPS_Log> {
public:
    Ref<Text> _fpsText;
    float _hudRefreshRate = 1; ///< Real seconds between readings.

    void OnUpdate() override;

private:
    float _timer = 0;
};

} // namespace gloomers
