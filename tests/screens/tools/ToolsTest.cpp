/*
 * Tests the small scene tools, namely the canvas scaler, the safe area, the free camera and the
 * screenshot key, each on a bare object instead of a full screen. Keys go through Hold, which
 * presses, lets game time pass and releases. The later screenshot tests share a fixture that
 * foretells the next file's name and lists what was stored, so that they can plant a link, fill
 * the screen with noise or take the folder's lock before the key is pressed.
 */
#include "engine/core/RandomGenerator.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Disk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "screens/tools/CameraNavigation.h"
#include "screens/tools/Screenshot.h"
#include "screens/tools/UICanvasScaler.h"
#include "screens/tools/UISafeArea.h"
#include "support/OutsideFolder.h"
#include "support/Pictures.h"
#include "support/WorldFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gloomers {
namespace {

class HomeTools : public WorldFixture {
protected:
    void Hold(Control key, double seconds) {
        Input::Current().FeedControl(key, 1);
        RunFor(seconds);
        Input::Current().FeedControl(key, 0);
        // Gives the tools a frame with the key up, without which a second Hold of the same key
        // would look like one long press.
        Step();
    }
};

TEST_F(HomeTools, OnlyScreensNarrowerThanWidescreenMatchTheirWidth) {
    // The ratios are 2.22, 1.78 and 1.33. The first two follow the height, which is 1, and just
    // the last follows the width, which is 0.
    for (const auto& [width, height, match] : {std::tuple{2400, 1080, 1}, {1920, 1080, 1}, {1600, 1200, 0}}) {
        Screen::Current().SetResolution(width, height);
        SceneObject& canvas = SceneObject::Create("Canvas");
        const auto& scaler = canvas.AddComponent<CanvasScaler>();
        // No frame is stepped before the check, so the value has to be set as the component is
        // added; that is why the resolution comes first.
        canvas.AddComponent<UICanvasScaler>();
        EXPECT_EQ(scaler.matchWidthOrHeight, match) << width;
    }
}

TEST_F(HomeTools, TheSafeAreaKeepsClearOfANotch) {
    // The insets are in pixels and the anchors are shares of the screen: on 1280 by 720, 128 /
    // 1280 = 0.1 from the left and 1 - 72 / 720 = 0.9 at the top.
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
    // The flight at the end is measured by this speed: one second at 8 along the view comes to
    // forward * 8.
    EXPECT_EQ(camera.moveSpeed, 8);

    // Motion to the right and up must turn the view towards positive x and y, which also keeps the
    // flight off the plain axes.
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
    // Asks for exactly one file as well as for its width, 2 * 160 = 320, so a key held over
    // several frames must capture once.
    EXPECT_THAT(widths, testing::ElementsAre(320));
}

namespace fs = std::filesystem;

/// The screenshot key on a small screen, with a file outside the data folder for planted links to point at.
class ScreenshotKey : public HomeTools {
protected:
    ScreenshotKey() {
        Screen::Current().SetResolution(160, 90);
        Pictures::AttachRenderer();
        SceneObject::Create("Tool").AddComponent<Screenshot>();
    }

    /// The name that the next press stores under, drawn from a copy of the World's numbers as the tool draws it.
    std::string NextName() const {
        // Draws from a copy, so the World's own sequence does not move on. The name holds for the
        // next press as long as nothing else draws a number in between.
        RandomGenerator random = world->GetRandom();
        return fmt::format("Screen_{}.png", random.Range(0, 999999));
    }
    // Goes by the name alone, so a link that was planted under such a name would be listed too.
    std::vector<fs::path> Screenshots() const {
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(dataFolder))
            if (file.path().filename().string().starts_with("Screen_"))
                files.push_back(file.path());
        return files;
    }
    std::string Outside() const { return outsideFolder.Bytes(); }

    // Lies beside the data folder, not in it, so that listing or changing the data folder does not
    // touch it.
    const OutsideFolder outsideFolder{dataFolder.string() + "-outside"};
    // Refers into the member above and so has to be declared after it.
    const fs::path& outside = outsideFolder.folder;
};

TEST_F(ScreenshotKey, NoLinkInItsPlaceIsWrittenThrough) {
    using Plant = void (*)(const fs::path& target, const fs::path& link);
    for (const auto& [kind, plant] :
         {std::pair<const char*, Plant>{
              "a symbolic link",
              [](const fs::path& target, const fs::path& link) { fs::create_symlink(target, link); }},
          {"a hard link", [](const fs::path& target, const fs::path& link) { fs::create_hard_link(target, link); }}}) {
        SCOPED_TRACE(kind);
        // Drawn anew in each pass, since the press in the first pass used up a number.
        const fs::path file = dataFolder / NextName();
        plant(outside / "precious", file);
        Hold(Control::P, 0.1);
        EXPECT_TRUE(Outside() == "precious") << "the file outside changed";
        // A second name for the file outside would make this 2, so the count shows that the hard
        // link was replaced, not written to.
        EXPECT_EQ(fs::hard_link_count(outside / "precious"), 1);
        // symlink_status does not follow links, so a symbolic link still in place would be
        // reported as a link and fail here.
        ASSERT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        EXPECT_EQ(Bitmap::LoadPng(file).width, 320);
    }
}

TEST_F(ScreenshotKey, OneLargerThanASaveIsStored) {
    // Noise over the whole screen, one texel to each captured pixel, so that the PNG cannot be small.
    Screen::Current().SetResolution(1024, 768);
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>().FitToScreen();
    SceneObject& noise = canvas.CreateChild("Noise");
    RectTransform::Of(noise).SetPlacement(Placement::Fill());
    // Twice 1024 by 768, the size at which the key captures.
    const Texture texture = Texture::Create(2048, 1536);
    std::vector<std::uint8_t> pixels(std::size_t{2048} * 1536 * 4);
    // A fixed seed gives the same noise, and so the same picture, in each run.
    RandomGenerator random(7);
    // Every fourth byte is alpha and stays at 255, so the noise is opaque; the other three are
    // random colour, over nine million bytes in all, which PNG can hardly shrink.
    for (std::size_t at = 0; at < pixels.size(); ++at)
        pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(random.Next());
    texture.Write(0, 0, 2048, 1536, pixels);
    noise.AddComponent<RawImage>().texture = texture;

    Hold(Control::P, 0.1);
    const std::vector<fs::path> files = Screenshots();
    // Stops here when there is no file, since the lines below read the first one.
    ASSERT_EQ(files.size(), 1);
    // The size limit of ordinary saves must not apply to pictures; the full width below shows that
    // the file is also whole.
    EXPECT_GT(fs::file_size(files[0]), Disk::MostBytes);
    EXPECT_EQ(Bitmap::LoadPng(files[0]).width, 2048);
}

TEST_F(ScreenshotKey, AFolderThatAnotherGameHoldsGetsNone) {
    // A flock belongs to the opened file, not to the process, so a second open in this same
    // process shuts the game out as another program would. The file is created if it does not
    // exist yet.
    const int other = ::open((dataFolder / "storage.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    // Without LOCK_NB a lock held elsewhere would hang the test instead of failing it.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    Hold(Control::P, 0.1);
    EXPECT_THAT(Screenshots(), testing::IsEmpty());
    EXPECT_EQ(log.TakeErrors("another game is using the data folder"), 1);
    ::close(other);
}

} // namespace
} // namespace gloomers
