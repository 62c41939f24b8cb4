/*
 * Polls the touches each frame while the debugging switch is on and counts the taps made beside
 * three held fingers. On the fifth tap it opens one of three debugging screens, chosen by the
 * number of touches and the gap between the first two.
 */
#include "ads/bridge/DebugGestures.h"

#include "ads/bridge/AdBridge.h"
#include "ads/bridge/Init_.h"
#include "ads/remote/FireBaseBridge.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace gloomers::KEVO {
namespace {

constexpr std::size_t HeldFingers = 3;
constexpr std::size_t RemoteViewerFingers = 5;
constexpr int TapsToOpen = 5;

void OpenDebugger(std::size_t fingers, float spread) {
    const int halfWidth = Screen::Width() / 2;
    // The count includes the tapping finger, so five touches mean four held ones. This test comes
    // first, so the spread plays no part then.
    if (fingers >= RemoteViewerFingers) {
        FireBaseBridge::Instant().ShowDataDebuggerAsync();
    } else if (spread < static_cast<float>(halfWidth)) {
        AdBridge::Instant().GetModule(KEVO_Data::Current().MEDIATION_NETWORK).ShowAdDebugger();
    } else {
        AdLog::Info("===> Open admob Debugger");
        AdBridge::Instant().GetModule(AD_NETWORK::Admob).ShowAdDebugger();
    }
}

} // namespace

void DebugGestures::OnUpdate() {
    if (!KEVO_Data::Current().IsMediationDebugger)
        return;
    const std::span<const Touch> touches = Input::Current().Touches();
    if (touches.size() < HeldFingers) {
        // Lifting the tapping finger leaves three touches and keeps the count; lifting a held one
        // as well starts it again.
        devTapCount = 0;
        return;
    }
    const float spread = glm::distance(touches[0].position, touches[1].position);
    AdLog::Info("===> 3 finger trigger {}--{}--{}", devTapCount, Screen::Width(), spread);
    // The increment stands last in the condition, so a tap counts only in the frame in which the
    // newest listed touch ends beside at least three others.
    if (touches.size() > HeldFingers && touches.back().phase == TouchPhase::Ended && ++devTapCount == TapsToOpen) {
        devTapCount = 0;
        OpenDebugger(touches.size(), spread);
    }
}

} // namespace gloomers::KEVO
