/*
 * Collects log lines from the moment it is constructed and, while open, draws them with Dear
 * ImGui. Opening it therefore also shows what was logged before. The toolkit needs a current
 * OpenGL context and is set up at the first toggle; until then no other method touches it. A mutex
 * guards the lines between recording and drawing.
 */
#include "engine/platform/sdl/DebugConsole.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/sdl/Display.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace gloomers::sdl {
namespace {

constexpr std::size_t MostLines = 5000;
constexpr float HeightShare = 0.6f;

struct LevelLook {
    const char* name;
    ImU32 color;
};
// Indexed by the log level's number, as is `shownLevels`, so the order and count must match the
// levels.
constexpr std::array<LevelLook, 3> LevelLooks{{
    {"Info", IM_COL32(220, 220, 220, 255)},
    {"Warnings", IM_COL32(255, 210, 80, 255)},
    {"Errors", IM_COL32(255, 110, 100, 255)},
}};

} // namespace

DebugConsole::~DebugConsole() {
    // Without a first opening there is no ImGui context to shut down.
    if (!ready)
        return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DebugConsole::Record(const Log::Line& line) {
    const std::lock_guard lock(mutex);
    if (lines.size() == MostLines)
        lines.pop_front();
    lines.push_back(line);
}

bool DebugConsole::Take(const SDL_Event& event) {
    const bool isToggleKey = event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_GRAVE;
    // Repeats are ignored, or holding the key would make the console flicker.
    if (isToggleKey && !event.key.repeat && Device::Current().debugConsoleStarted) {
        Toggle();
        return true;
    }
    // The key press also arrives as text, which would otherwise end up in the filter.
    const bool isToggleText = event.type == SDL_TEXTINPUT && event.text.text[0] == '`';
    return open && (isToggleText || ImGui_ImplSDL2_ProcessEvent(&event));
}

void DebugConsole::Toggle() {
    if (!std::exchange(ready, true)) {
        ImGui::CreateContext();
        // Keeps ImGui from writing its settings file.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplSDL2_InitForOpenGL(display.Handle(), SDL_GL_GetCurrentContext());
        ImGui_ImplOpenGL3_Init("#version 300 es");
    }
    open = !open;
    // A key held during the switch may have its release go elsewhere, and would seem stuck.
    Input::Current().FeedReleaseAll();
    if (open)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void DebugConsole::Draw() {
    if (!open)
        return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({io.DisplaySize.x, io.DisplaySize.y * HeightShare});
    ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    for (std::size_t level = 0; level < LevelLooks.size(); ++level) {
        ImGui::Checkbox(LevelLooks[level].name, &shownLevels[level]);
        ImGui::SameLine();
    }
    ImGui::Text("%3.0f fps", io.Framerate);
    ImGui::SameLine();
    ImGui::InputTextWithHint("##filter", "Filter", filter.data(), filter.size());
    DrawLines();
    ImGui::End();

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugConsole::DrawLines() {
    ImGui::BeginChild("Lines", {}, true, ImGuiWindowFlags_HorizontalScrollbar);
    // Nothing in this loop may log: Record takes the same mutex, which is not recursive.
    const std::lock_guard lock(mutex);
    for (const Log::Line& line : lines) {
        const auto level = static_cast<std::size_t>(line.level);
        // The filter is case-sensitive, and an empty one matches each line.
        if (!shownLevels[level] || line.text.find(filter.data()) == std::string::npos)
            continue;
        ImGui::PushStyleColor(ImGuiCol_Text, LevelLooks[level].color);
        ImGui::TextUnformatted(line.text.c_str());
        ImGui::PopStyleColor();
    }
    // Follows new lines only while the view is at the bottom, so that scrolling up holds its
    // place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

} // namespace gloomers::sdl
