/*
 * Moves the scenery strips and plays the sounds and swelling that mark a prize or a change of
 * gold.
 */
#include "content/home/Touches.h"

#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "match/audio/AudioManager.h"
#include "match/data/DataManager.h"

namespace gloomers {

// At speed 420 and width 480, two seconds give 840, which wraps to 360, so the strip stands at
// -360.
void Conveyor::OnUpdate() {
    RectTransform& strip = RectTransform::Of(GetObject());
    // From the launch's clock, so that two screens with the same scenery line up.
    strip.SetAnchoredPosition({-Math::Repeat(Time::RealNow() * speed, tileWidth), strip.AnchoredPosition().y});
}

void AddFanfare(SceneObject& panel) {
    panel.AddComponent<WhenShown>([] { AudioManager::Instance()->Play("Unlock"); });
}

void GoldJingle::OnStart() {
    // Starts from the current gold, so that appearing does not count as a change.
    gold = DataManager::Instance()->playerData.Gold;
}

void GoldJingle::OnUpdate() {
    constexpr float FullSwell = 0.18f;
    constexpr float SettleSeconds = 0.35f;
    // Shrinks evenly to nothing in 0.35 seconds.
    swell = Math::MoveTowards(swell, 0, FullSwell * Time::UnscaledDelta() / SettleSeconds);
    // Storing the new value here makes each change, gain or loss, count once.
    if (const int now = DataManager::Instance()->playerData.Gold; std::exchange(gold, now) != now) {
        swell = FullSwell;
        AudioManager::Instance()->Play("Coins");
    }
    GetTransform().SetLocalScale(Vec3(1 + swell));
}

} // namespace gloomers
