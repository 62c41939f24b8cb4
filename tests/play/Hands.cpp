/*
 * Translates a wanted direction, view target or key into input for the next frame. It keeps no
 * state of its own, so callers repeat their wishes each frame, and LetGo ends them all.
 */
#include "play/Hands.h"

#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "shooter/player/FirstPersonController.h"

namespace gloomers {
namespace {

constexpr float FastestTurn = 400; ///< Degrees a second.
constexpr float TurnShare = 0.35f; ///< Of what is left, in one frame.
constexpr std::uint64_t ClickFrames = 10;

} // namespace

void Hands::Walk(const Transform& eyes, Vec3 direction) {
    // Undoing the yaw of the eyes makes the direction relative to the view: walking where one
    // looks is stick forward at any yaw.
    const Vec3 stick = Math::Euler(0, -eyes.EulerAngles().y, 0) * Math::Normalized(Math::Flat(direction));
    Input::Current().FeedControl(Control::PadLeftStickX, stick.x);
    Input::Current().FeedControl(Control::PadLeftStickY, stick.z);
}

float Hands::Face(const Transform& eyes, Vec3 point) {
    const Vec3 now = eyes.EulerAngles();
    const Vec3 wanted = Math::EulerAngles(Math::LookRotation(point - eyes.Position()));
    const Vec2 degrees{Math::DeltaAngle(now.y, wanted.y), -Math::DeltaAngle(now.x, wanted.x)};
    // At 60 frames a second the cap is about 6.7 degrees: 90 left turns by 6.7, but 10 left by
    // 3.5.
    const Vec2 turn = Math::ClampMagnitude(degrees * TurnShare, FastestTurn * Time::UnscaledDelta());
    // Dividing by lookSpeed makes up for the controller's own scaling.
    if (const auto body = FindObjectOfType<Ferrox::FirstPersonController>())
        Input::Current().FeedMouseMotion({}, turn / body->lookSpeed);
    return glm::length(degrees);
}

void Hands::Hold(Control control, bool held) {
    Input::Current().FeedControl(control, held ? 1 : 0);
}

void Hands::Click(Control control, bool wanted) {
    // Lets go on every tenth frame: up on frame 20, down from 21 to 29.
    Hold(control, wanted && Time::FrameCount() % ClickFrames != 0);
}

void Hands::LetGo() {
    Input::Current().FeedReleaseAll();
}

} // namespace gloomers
