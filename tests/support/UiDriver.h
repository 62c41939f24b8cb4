#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

class SceneObject;

/// Works the current World's UI as a player does, through real touches, running frames of 1/60 s as it goes.
///
/// A `path` is an object's name, or names joined by '/' of which each lies somewhere under the one before
/// ("Shop/Close"). Only shown objects count, and of several the first. What a player could not do (the object is not
/// shown, is off the screen or is covered) throws, with the reason, and so fails the test.
class UiDriver {
public:
    /// Empty when nothing shown has that path.
    Ref<SceneObject> TryFind(std::string_view path) const;
    SceneObject& Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return static_cast<bool>(TryFind(path)); }
    /// Whether a finger on the object's middle would reach it.
    bool CanTap(std::string_view path) const;

    /// Of the first shown Text on or under the object.
    std::string TextOf(std::string_view path) const;
    /// Every text on the screen, back to front.
    std::vector<std::string> ShownTexts() const;
    /// Whether some text on the screen contains `part`.
    bool Shows(std::string_view part) const;

    void Tap(std::string_view path);
    void Tap(SceneObject& object);
    void TapAt(Vec2 pixel);
    void Hold(std::string_view path, float seconds);
    /// From the object's middle, by pixels.
    void Drag(std::string_view path, Vec2 by, float seconds = 0.2f);

    // For several fingers at once. A press returns the finger's id; each call runs one frame.
    int Press(std::string_view path);
    int PressAt(Vec2 pixel);
    void MoveBy(int finger, Vec2 pixels);
    void Release(int finger);

    void Wait(float seconds);
    /// Runs frames until the object can be tapped; throws when `seconds` pass first.
    void WaitFor(std::string_view path, float seconds = 10);

    /// Draws the present frame at the screen's size into build/shots/<name>.png, and returns that file's path.
    std::string Screenshot(const std::string& name);

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    Vec2 PointOn(SceneObject& object) const;
    Finger& FingerOf(int id);

    std::vector<Finger> fingers;
    int nextFingerId = 1;
};

} // namespace gloomers
