#include "content/home/Touches.h"

#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "match/audio/AudioManager.h"

namespace gloomers {

void Conveyor::OnUpdate() {
    RectTransform& strip = RectTransform::Of(GetObject());
    // From the launch's clock, so that two screens with the same scenery line up.
    strip.SetAnchoredPosition({-Math::Repeat(Time::RealNow() * speed, tileWidth), strip.AnchoredPosition().y});
}

void Fanfare::OnEnable() {
    AudioManager::Instance()->Play(sound);
}

} // namespace gloomers
