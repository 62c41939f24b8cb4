#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/tools/CameraNavigation.h"
#include "screens/tools/Screenshot.h"
#include "screens/tools/UICanvasScaler.h"
#include "screens/tools/UISafeArea.h"
#include "support/Pictures.h"
#include "support/WorldFixture.h"

#include <filesystem>

namespace gloomers {
namespace {

class HomeTools : public WorldFixture {
protected:
    void Hold(Control key, double seconds) {
        Input::Current().FeedControl(key, 1);
        RunFor(seconds);
        Input::Current().FeedControl(key, 0);
        Step();
    }
};

TEST_F(HomeTools, OnlyScreensNarrowerThanWidescreenMatchTheirWidth) {
    for (const auto& [width, height, match] : {std::tuple{2400, 1080, 1}, {1920, 1080, 1}, {1600, 1200, 0}}) {
        Screen::Current().SetResolution(width, height);
        SceneObject& canvas = SceneObject::Create("Canvas");
        const auto& scaler = canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<UICanvasScaler>();
        EXPECT_EQ(scaler.matchWidthOrHeight, match) << width;
    }
}

TEST_F(HomeTools, TheSafeAreaKeepsClearOfANotch) {
    Screen::Current().insetBottomLeft = {128, 0};
    Screen::Current().insetTopRight = {0, 72};
    SceneObject& area = SceneObject::Create("Area");
    area.AddComponent<UISafeArea>();
    EXPECT_EQ(RectTransform::Of(area).AnchorMin(), Vec2(0.1f, 0));
    EXPECT_EQ(RectTransform::Of(area).AnchorMax(), Vec2(1, 0.9f));
}

TEST_F(HomeTools, TheFreeCameraFliesWhereItLooks) {
    auto& camera = SceneObject::Create("Camera").AddComponent<CameraNavigation>();
    Hold(Control::E, 0.1);
    Hold(Control::E, 0.1);
    Hold(Control::Q, 0.1);
    EXPECT_EQ(camera.moveSpeed, 8);

    Input::Current().FeedMouseMotion({}, {4000, 1000});
    Step();
    const Vec3 forward = camera.GetTransform().Forward();
    EXPECT_TRUE(forward.x > 0 && forward.y > 0);
    Hold(Control::W, 1);
    EXPECT_TRUE(Near(camera.GetTransform().Position(), forward * 8.0f, 1.5f));
}

TEST_F(HomeTools, TheScreenshotKeyCapturesAtTwiceTheResolution) {
    Screen::Current().SetResolution(160, 90);
    Pictures::AttachRenderer();
    SceneObject::Create("Tool").AddComponent<Screenshot>();
    Hold(Control::P, 0.1);

    std::vector<int> widths;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder))
        if (file.path().filename().string().starts_with("Screen_"))
            widths.push_back(Bitmap::LoadPng(file.path()).width);
    EXPECT_THAT(widths, testing::ElementsAre(320));
}

} // namespace
} // namespace gloomers
