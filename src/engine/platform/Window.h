#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace gloomers {

class World;

/// The system gives no window, or none that can draw. The message says what to do about it.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program's one window, with its OpenGL ES context and the devices that go with it. It must outlive the World.
class Window {
public:
    /// Throws a DisplayError.
    Window(const std::string& title, int width, int height);
    ~Window();

    /// Gives the World a renderer and tells it about the screen and the device. Comes before its first scene.
    void Connect(World& world);
    /// Runs the World's frames until the window is closed, the game quits, or SIGINT or SIGTERM arrives.
    void Run(World& world);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace gloomers
