#include "screens/tools/UICanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace gloomers {

void UICanvasScaler::OnCreate() {
    constexpr float kWidescreen = 1.7777778f;
    const Vec2 screen = Screen::Size();
    if (screen.x / screen.y < kWidescreen) {
        GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    }
}

} // namespace gloomers
