/*
 * Turns paths into shown objects, and gestures into touch events fed to the input, with a frame
 * run after each event so that the UI can respond. Gestures that name an object first check that a
 * finger on its middle would reach it, and throw before any touch is fed if not. Longer gestures
 * are built from press, move and release, which share the list of fingers that are down.
 */
#include "support/UiDriver.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace gloomers {
namespace {

// Separate from TestWorld::frameTime: changing that one does not alter the frames run here.
constexpr double FrameTime = 1.0 / 60;

void RunFrame() {
    World::Current().Tick(FrameTime);
}

// At least one frame, even for 0 seconds; 0.2 seconds gives 12.
int FramesIn(float seconds) {
    return std::max(Math::RoundToInt(seconds / FrameTime), 1);
}

/// Whether the path's last name is the node's, and its other names are found in order among the node's ancestors.
bool Matches(const Transform& node, std::string_view path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as
    // the name.
    const std::size_t slash = path.rfind('/');
    if (node.GetObject().Name() != path.substr(slash + 1))
        return false;
    if (slash == std::string_view::npos)
        return true;
    // For "Shop/Close" on a node named Close, this tries "Shop" on each ancestor in turn. An
    // ancestor with the right name but the wrong parents does not end the search, since a higher
    // one may still fit.
    for (const Transform* above = node.Parent(); above; above = above->Parent())
        if (Matches(*above, path.substr(0, slash)))
            return true;
    return false;
}

std::string PathOf(const Transform& node) {
    return (node.Parent() ? PathOf(*node.Parent()) + "/" : "") + node.GetObject().Name();
}

Vec2 MiddleOf(SceneObject& object) {
    // Brings the layout up to date first, since a rectangle read after a change could still be the
    // old one.
    UiSystem::Get().UpdateLayout();
    return RectTransform::Of(object).ScreenRect().Center();
}

/// Why a finger on the object's middle would not reach it; empty if it would.
std::string Obstacle(SceneObject& object) {
    const Vec2 point = MiddleOf(object);
    if (!object.IsActiveInHierarchy())
        return "is hidden";
    if (!Rect{{}, Screen::Size()}.Contains(point))
        return fmt::format("is off the screen, at ({}, {})", point.x, point.y);
    if (UiSystem::Get().Reaches(point, object))
        return {};
    // The touch is already known to miss; this raycast only finds what to name in the message.
    const Ref<SceneObject> hit = UiSystem::Get().Raycast(point);
    return hit ? "loses the finger to " + PathOf(hit->GetTransform()) : "takes no pointers";
}

} // namespace

Ref<SceneObject> UiDriver::TryFind(std::string_view path) const {
    for (const Ref<RectTransform>& rect : FindObjectsOfType<RectTransform>())
        if (Matches(rect->GetTransform(), path))
            return rect->GetObject();
    return {};
}

SceneObject& UiDriver::Find(std::string_view path) const {
    const Ref<SceneObject> found = TryFind(path);
    if (!found)
        throw std::runtime_error(fmt::format("no \"{}\" is shown", path));
    return *found;
}

// An absent object gives false here, where Find would throw.
bool UiDriver::CanTap(std::string_view path) const {
    const Ref<SceneObject> found = TryFind(path);
    return found && Obstacle(*found).empty();
}

std::string UiDriver::TextOf(std::string_view path) const {
    const Ref<Text> label = Find(path).GetComponentInChildren<Text>();
    if (!label)
        throw std::runtime_error(fmt::format("\"{}\" shows no text", path));
    return label->text;
}

std::vector<std::string> UiDriver::ShownTexts() const {
    std::vector<std::string> texts;
    UiSystem::Get().ForEachShown([&](const ShownGraphic& shown) {
        const auto* label = dynamic_cast<const Text*>(&shown.graphic);
        // Empty labels and fully transparent ones are left out, as a player could not read them.
        if (label && !label->text.empty() && shown.tint.a > 0)
            texts.push_back(label->text);
    });
    return texts;
}

bool UiDriver::Shows(std::string_view part) const {
    return std::ranges::any_of(ShownTexts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

void UiDriver::Tap(std::string_view path) {
    Tap(Find(path));
}

void UiDriver::Tap(SceneObject& object) {
    TapAt(PointOn(object));
}

// The press and the release each run a frame, so a tap lasts two frames.
void UiDriver::TapAt(Vec2 pixel) {
    Release(PressAt(pixel));
}

void UiDriver::Hold(std::string_view path, float seconds) {
    const int finger = Press(path);
    Wait(seconds);
    Release(finger);
}

// Splits the way into equal moves, one a frame: 120 pixels in the default 0.2 seconds make 12
// moves of 10. The release then adds a frame without movement.
void UiDriver::Drag(std::string_view path, Vec2 by, float seconds) {
    const int finger = Press(path);
    const int frames = FramesIn(seconds);
    for (int frame = 0; frame < frames; ++frame)
        MoveBy(finger, by / static_cast<float>(frames));
    Release(finger);
}

int UiDriver::Press(std::string_view path) {
    return PressAt(PointOn(Find(path)));
}

int UiDriver::PressAt(Vec2 pixel) {
    // Ids count up and are not reused, so an id kept after its release is reported by FingerOf
    // instead of moving another finger.
    const int id = nextFingerId++;
    fingers.push_back({id, pixel});
    Input::Current().FeedTouch(id, TouchPhase::Began, pixel);
    RunFrame();
    return id;
}

void UiDriver::MoveBy(int finger, Vec2 pixels) {
    // The stored position is advanced in the same expression, so the next move or release starts
    // from where this one ended.
    Input::Current().FeedTouch(finger, TouchPhase::Moved, FingerOf(finger).position += pixels);
    RunFrame();
}

void UiDriver::Release(int finger) {
    // Looks the finger up before it is erased: the final event needs its last position, and an
    // unknown id throws here.
    Input::Current().FeedTouch(finger, TouchPhase::Ended, FingerOf(finger).position);
    std::erase_if(fingers, [finger](const Finger& each) { return each.id == finger; });
    RunFrame();
}

void UiDriver::Wait(float seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame)
        RunFrame();
}

void UiDriver::WaitFor(std::string_view path, float seconds) {
    for (int frame = FramesIn(seconds); frame > 0 && !CanTap(path); --frame)
        RunFrame();
    // After a timeout this throws with the reason the object cannot be tapped; after success it
    // passes, and the point is not needed.
    PointOn(Find(path));
}

std::string UiDriver::Screenshot(const std::string& name) {
    Pictures::Save(name);
    return ShotPath(name).string();
}

// The check shared by taps and presses on objects, so each failure names the object's full path
// and what is in the way.
Vec2 UiDriver::PointOn(SceneObject& object) const {
    if (const std::string obstacle = Obstacle(object); !obstacle.empty())
        throw std::runtime_error(PathOf(object.GetTransform()) + " " + obstacle);
    return MiddleOf(object);
}

UiDriver::Finger& UiDriver::FingerOf(int id) {
    const auto finger = std::ranges::find(fingers, id, &Finger::id);
    if (finger == fingers.end())
        throw std::runtime_error(fmt::format("finger {} is not down", id));
    return *finger;
}

} // namespace gloomers
