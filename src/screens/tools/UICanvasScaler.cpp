/*
 * Below 16:9, as at 1024 by 768 with its 1.33, sets the scaler to match width; other screens keep
 * its own setting.
 */
#include "screens/tools/UICanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace gloomers {

void UICanvasScaler::OnCreate() {
    constexpr float Widescreen = 1.7777778f;
    const Vec2 screen = Screen::Size();
    if (screen.x / screen.y < Widescreen)
        GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
}

} // namespace gloomers
