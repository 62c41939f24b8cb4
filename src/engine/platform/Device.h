#pragma once

#include "engine/core/Event.h"

#include <string>

namespace gloomers {

/// The machine that the World runs on. The window fills in the facts and serves the requests; without one, the facts
/// are those of a middling phone and the requests go unheard.
class Device {
public:
    static Device& Current();

    /// Asks the system to open a web or store address.
    void OpenUrl(const std::string& address) { urlRequested.Raise(address); }
    /// One buzz of the device's own motor, or else the gamepad's. `strength` runs from 0 to 1.
    void Vibrate(float strength, float seconds) { vibrationRequested.Raise(strength, seconds); }
    /// Sets the gamepad's two motors, from 0 to 1, until the next call.
    void Rumble(float low, float high) { rumbleRequested.Raise(low, high); }
    /// Lets the player open the debug console, with the ` key.
    void StartDebugConsole() { debugConsoleStarted = true; }

    int systemMemoryMb = 4096;
    /// The system's memory where the graphics memory cannot be read.
    int graphicsMemoryMb = 4096;
    bool networkReachable = true;
    bool hasTouchscreen = true;
    bool hasGamepad = false;
    bool debugConsoleStarted = false;

    Event<const std::string&> urlRequested;
    Event<float, float> vibrationRequested;
    Event<float, float> rumbleRequested;
};

} // namespace gloomers
