#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Process.h"
#include "engine/platform/sdl/DebugConsole.h"
#include "engine/platform/sdl/Display.h"
#include "engine/platform/sdl/Gamepad.h"
#include "engine/platform/sdl/InputEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace gloomers {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int PausedFrameRate = 10;

void OpenAddress(const std::string& address) {
    // A desktop would answer a store address with an error dialog.
    if (address.starts_with("market:") && std::string_view(SDL_GetPlatform()) != "Android")
        Log::Info("There is no store on this system to open {}", address);
    else if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

void HandleWindowEvent(const SDL_WindowEvent& event, World& world) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        world.SetPaused(false); // Not every window manager reports that a minimised window is back.
        world.SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::Current().FeedReleaseAll();
        world.SetFocused(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        world.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        world.SetPaused(false);
        break;
    default:
        break;
    }
}

} // namespace

struct Window::Parts {
    Parts(const std::string& title, int width, int height) : display(title, width, height), console(display) {}

    void PumpEvents(World& world);
    bool QuitArrived();
    void Draw();
    void Present();
    void WaitOut(SteadyClock::time_point frameStart, World& world) const;

    sdl::Display display;
    /// The scene that was loaded last, until its first frame is drawn, and then until that frame is on the screen.
    std::string notYetDrawn;
    std::string notYetShown;
    sdl::DebugConsole console;
    sdl::Gamepad gamepad;
    /// When QuitArrived last took the system's events in, in SDL's milliseconds.
    Uint64 lastTakenIn = 0;
};

void Window::Parts::PumpEvents(World& world) {
    if (QuitSignalArrived())
        world.RequestQuit();
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (event.type == SDL_QUIT)
            world.RequestQuit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window, world);
        else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND)
            world.SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        else if (!console.Take(event) && !gamepad.Take(event))
            sdl::FeedInput(event, display.PixelsPerPoint());
}

/// Asked between the steps of long work, while the frame cannot end: whether a signal, or one of the system's events,
/// asks the game to end. The events are taken in, and left for the next frame, only so often: that costs far more
/// than a step.
bool Window::Parts::QuitArrived() {
    constexpr Uint64 TakeInEveryMs = 10;
    if (QuitSignalArrived())
        return true;
    if (const Uint64 now = SDL_GetTicks64(); now - lastTakenIn >= TakeInEveryMs) {
        lastTakenIn = now;
        SDL_PumpEvents();
    }
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

void Window::Parts::Draw() {
    if (World::Current().IsPaused())
        return;
    const glm::ivec2 size = display.DrawableSize();
    Renderer::Find()->DrawFrame(size.x, size.y);
    console.Draw();
    if (!notYetDrawn.empty())
        notYetShown = std::exchange(notYetDrawn, {});
}

void Window::Parts::Present() {
    display.Present();
    // Says when a launch or a load is over as the player sees it.
    if (!notYetShown.empty())
        Log::Info("Drew the first frame of {}", std::exchange(notYetShown, {}));
}

void Window::Parts::WaitOut(SteadyClock::time_point frameStart, World& world) const {
    const int rate = world.IsPaused() ? PausedFrameRate : world.GetClock().targetFrameRate;
    if (rate <= 0)
        return;
    // Where the display sets the pace, waking a little early keeps the two from beating against each other.
    const double share = display.WaitsForRefresh() ? 0.9 : 1.0;
    std::this_thread::sleep_until(frameStart + Duration(share / rate));
}

Window::Window(const std::string& title, int width, int height)
    : parts(std::make_unique<Parts>(title, width, height)) {}

Window::~Window() = default;

void Window::Connect(World& world) {
    parts->display.Describe(Screen::Current());

    Device& device = Device::Current();
    device.systemMemoryMb = device.graphicsMemoryMb = SDL_GetSystemRAM();
    device.hasTouchscreen = false; // Until a finger shows otherwise.
    device.urlRequested.Add(OpenAddress);
    device.rumbleRequested.Add([this](float low, float high) { parts->gamepad.Rumble(low, high); });
    device.vibrationRequested.Add([this](float strength, float seconds) { parts->gamepad.Buzz(strength, seconds); });

    Renderer::Attach();
    world.WatchForQuit([this] { return parts->QuitArrived(); });
    world.On(Phase::Draw, [this] { parts->Draw(); });
    Scenes::Current().loaded.Add([this](const std::string& scene) { parts->notYetDrawn = scene; });
}

void Window::Run(World& world) {
    auto lastStart = SteadyClock::now();
    while (!world.IsQuitRequested()) {
        const auto frameStart = SteadyClock::now();
        parts->PumpEvents(world);
        parts->display.Follow(Screen::Current(), parts->console.IsOpen());
        world.Tick(Duration(frameStart - std::exchange(lastStart, frameStart)).count());
        if (!world.IsPaused())
            parts->Present();
        parts->WaitOut(frameStart, world);
    }
}

} // namespace gloomers
