// Draws model files into one PNG, a row or a cell for each, so that an artist can look at them without the game.

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneObject.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace gloomers {
namespace {

struct Options {
    std::string output;
    std::vector<std::string> models;
    /// Degrees around the model; 0 looks at its front, 90 at its right side.
    std::vector<float> views{30, 90, 200};
    float pitch = 12;
    int cellWidth = 400;
    int cellHeight = 400;
    // A target for the width in pixels, not a limit: one model's views stay on one row even when
    // they need more.
    int sheetWidth = 1600;
};

// The camera sits on the studio object and the sun on its child, so the sun turns along whenever
// Frame moves the camera, and each view is lit from the same side of the picture.
Camera& BuildStudio(SceneObject& studio) {
    Quality::Get().Pipeline() = {.msaaSampleCount = 4};
    studio.AddComponent<Environment>();
    auto& camera = studio.AddComponent<Camera>();
    camera.fieldOfView = 20;
    camera.clear = CameraClear::Color;
    camera.backgroundColor = Color::Hex(0x8FB4D9);
    auto& sun = studio.CreateChild("Sun").AddComponent<Light>();
    sun.type = LightType::Sun;
    sun.intensity = 0.5f;
    sun.GetTransform().SetLocalEulerAngles({35, 35, 0});
    return camera;
}

// Turns the bounds into the camera's own axes, where x and y are what the picture must hold and z
// is depth, then backs the camera away from their centre until they fit.
void Frame(Camera& camera, const Bounds& bounds, Quat rotation, float aspect) {
    const Vec3 seen = bounds.Transformed(glm::mat4_cast(glm::conjugate(rotation))).Extents();
    // Adding the half depth makes the nearest face fit, not just the middle. Half sizes of 1, 1, 1
    // at aspect 1 and 20 degrees give 1 / 0.176 + 1, about 6.67.
    const float distance = std::max(seen.y, seen.x / aspect) / std::tan(glm::radians(camera.fieldOfView / 2)) + seen.z;
    camera.nearClip = distance / 10;
    camera.farClip = distance * 3;
    camera.GetTransform().SetPositionAndRotation(bounds.Center() + rotation * Axis::Back * distance, rotation);
}

void DrawSheet(const Options& options) {
    const TestWorld world;
    Renderer& renderer = Pictures::AttachRenderer();
    Camera& camera = BuildStudio(SceneObject::Create("Studio"));
    const int cells = static_cast<int>(options.models.size() * options.views.size());
    const int views = static_cast<int>(options.views.size());
    // Columns come in whole sets of views, so that no model is split across rows. With 3 views,
    // 1600 / 400 / 3 gives 1 set, or 3 columns; cells 200 wide give 2 sets, or 6.
    const int columns = std::min(cells, std::max(1, options.sheetWidth / options.cellWidth / views) * views);
    const int rows = (cells + columns - 1) / columns;
    const Texture sheet = Texture::Create(columns * options.cellWidth, rows * options.cellHeight);

    int cell = 0;
    for (const std::string& path : options.models) {
        const auto model = Model::Load(path);
        const Vec3 size = model->RestBounds().Size();
        fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", path, model->TriangleCount(), size.x, size.y,
                   size.z);
        SceneObject& stand = SceneObject::Create("Stand");
        model->Instantiate(stand);
        for (const float view : options.views) {
            // The camera backs away along its own back axis, so the half turn puts it before the
            // model's front at view 0.
            Frame(camera, model->RestBounds(), Math::Euler(options.pitch, 180 + view, 0),
                  float(options.cellWidth) / float(options.cellHeight));
            const Bitmap picture = renderer.Capture(options.cellWidth, options.cellHeight);
            // Texture rows count from the bottom, so the row is flipped to put the first model on
            // top. In 3 columns and 2 rows, cell 4 lands at x 400, y 0.
            sheet.Write(cell % columns * picture.width, (rows - 1 - cell / columns) * picture.height, picture.width,
                        picture.height, picture.bytes);
            ++cell;
        }
        // The stand must go before the next model is drawn, or both would share the picture.
        DestroyImmediate(stand);
    }
    Pictures::SavePng(sheet.RunTimePixels()->bitmap, options.output);
}

} // namespace
} // namespace gloomers

int main(int argc, char** argv) {
    gloomers::Options options;
    CLI::App app("Draws models into a PNG.");
    app.add_option("output", options.output, "The picture to write")->required();
    app.add_option("models", options.models, "Asset paths, such as models/guns/Gatling")->required();
    app.add_option("--views", options.views, "Degrees around the model: 0 is its front, 90 its right")->delimiter(',');
    app.add_option("--pitch", options.pitch, "Degrees from above");
    // The lower bound also keeps the divisions by the cell size away from zero.
    app.add_option("--width", options.cellWidth, "Pixels for each view")->check(CLI::Range(16, 4096));
    app.add_option("--height", options.cellHeight, "Pixels for each view")->check(CLI::Range(16, 4096));
    CLI11_PARSE(app, argc, argv);
    try {
        gloomers::DrawSheet(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
