#include "content/maps/MapFile.h"
#include "content/match/MatchLayout.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/Assets.h"
#include "match/actors/CharacterStats.h"
#include "match/actors/GameLayers.h"
#include "match/driver/GameManager.h"
#include "match/objectives/ChestInteract.h"
#include "match/objectives/WaypointContainer.h"
#include "play/Hands.h"
#include "play/PlayFixture.h"
#include "shooter/player/FirstPersonController.h"
#include "support/Pictures.h"

namespace gloomers {
namespace {

constexpr float EyeHeight = 1.8f;
constexpr float StandBack = 7;
constexpr float WallClearance = 0.8f;
/// Where a level map offers no high place, the view is taken this far above the start.
constexpr float OverlookHeight = 14;

/// A place to look from, and what to look at.
struct View {
    std::string what;
    Vec3 eye;
    Vec3 target;
};

Vandor::GameManager& Match() {
    return *Vandor::GameManager::Existing();
}

/// How far one can see level from `eye` along `direction`, up to `StandBack`.
float ClearanceFrom(Vec3 eye, Vec3 direction) {
    const auto wall = Physics::SphereCast(eye, WallClearance, direction, StandBack,
                                          GameLayers::Mask(GameLayers::Environment), Triggers::Ignore);
    return wall ? wall->distance : StandBack;
}

/// A point a few steps from `place`, where the most room is, or else towards the middle of the map; and looking back.
View LookAt(const std::string& what, Vec3 place) {
    constexpr int Headings = 8;
    const Vec3 eyeAtPlace = place + Axis::Up * EyeHeight;
    Vec3 best = Math::Normalized(Math::Flat(-place) + Vec3(0.01f, 0, 0));
    float room = ClearanceFrom(eyeAtPlace, best);
    for (int i = 0; i < Headings && room < StandBack; ++i) {
        const Vec3 direction = Math::Euler(0, 360.0f * i / Headings, 0) * Axis::Forward;
        if (const float clearance = ClearanceFrom(eyeAtPlace, direction); clearance > room) {
            room = clearance;
            best = direction;
        }
    }
    return {what, eyeAtPlace + best * std::max(room, 1.0f), place + Axis::Up};
}

/// The things of a Jumpscare match that are out to be found, as this match has drawn them.
std::vector<Vec3> LiveObjectives() {
    std::vector<Vec3> places;
    if (const auto& objectives = Match().generators)
        for (const Ref<Transform>& each : objectives->waypoints)
            if (each && !each->GetComponent<ChestInteract>())
                places.push_back(each->Position());
    return places;
}

std::vector<View> ViewsOf(const MatchLayout& layout) {
    const Spot& start = layout.playerStarts.front();
    const Vec3 startEye = start.position + Axis::Up * EyeHeight;
    std::vector<View> views{{"start", startEye, startEye + Math::Euler(8, start.yaw, 0) * Axis::Forward}};

    std::vector<Spot> all = layout.gunSpots;
    all.insert(all.end(), layout.buffSpots.begin(), layout.buffSpots.end());
    all.insert(all.end(), layout.presents.begin(), layout.presents.end());
    const auto highest = std::ranges::max_element(all, {}, [](const Spot& spot) { return spot.position.y; });
    const bool roofed = Physics::Raycast(startEye, Axis::Up, OverlookHeight, Layers::All, Triggers::Ignore).has_value();
    if (highest != all.end() && highest->position.y >= 3) {
        // Off the pickup that lies there, looking over the map towards the start.
        const Vec3 place = highest->position + Axis::Up * EyeHeight;
        const Vec3 target = glm::distance(Math::Flat(place), Math::Flat(startEye)) > StandBack ? startEye : Vec3(0);
        views.push_back({"high place", place - Math::Normalized(Math::Flat(target - place)) * 3.5f, target});
    } else if (!roofed) {
        views.push_back({"over the start", startEye + Axis::Up * OverlookHeight, Vec3(0)});
    }

    if (!layout.gunSpots.empty())
        views.push_back(LookAt("gun", layout.gunSpots.front().position));
    if (!layout.buffSpots.empty())
        views.push_back(LookAt("buff", layout.buffSpots.back().position));
    else if (!layout.presents.empty())
        views.push_back(LookAt("present", layout.presents.front().position));
    if (layout.goal)
        views.push_back(LookAt("goal", layout.goal->position));
    if (const auto& objectives = layout.objectives) {
        const std::vector<Vec3> live = LiveObjectives();
        for (std::size_t i = 0; i < std::min<std::size_t>(live.size(), 2); ++i)
            views.push_back(LookAt("objective", live[i]));
        views.push_back(LookAt("exit", objectives->exit.position));
        if (objectives->kind == ObjectiveKind::Notes)
            views.push_back(LookAt("chest", objectives->chest.position));
    }
    return views;
}

/// How bright the middle of the picture is on average, and how much its pixels differ from that, both from 0 to 1.
/// The middle lies clear of the HUD and the hands.
std::pair<float, float> Brightness(const Bitmap& picture) {
    double sum = 0;
    double squares = 0;
    int pixels = 0;
    for (int y = picture.height * 35 / 100; y < picture.height * 65 / 100; ++y) {
        for (int x = picture.width / 4; x < picture.width * 3 / 4; ++x) {
            const std::uint8_t* rgb = picture.At(x, y);
            const double value = (0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2]) / 255.0;
            sum += value;
            squares += value * value;
            ++pixels;
        }
    }
    const double mean = sum / pixels;
    return {static_cast<float>(mean), static_cast<float>(std::sqrt(std::max(0.0, squares / pixels - mean * mean)))};
}

class MapViews : public PlayFixture, public testing::WithParamInterface<std::string> {
public:
    /// Puts the player's eyes at `view.eye` facing the target. The match is paused, which leaves the view to us.
    void Stand(const View& view) {
        auto& controller = *Match().playerStats->GetComponent<Ferrox::FirstPersonController>();
        const Vec3 angles = Math::EulerAngles(Math::LookRotation(view.target - view.eye));
        controller.GetTransform().SetPosition(view.eye + Axis::Down * (1 + controller.offset.y));
        controller.GetTransform().SetEulerAngles({0, angles.y, 0});
        controller.rotationX = Math::DeltaAngle(0, angles.x);
        controller._Camera->SetPosition(view.eye);
        controller._Camera->SetEulerAngles({controller.rotationX, angles.y, 0});
        Step(2);
    }
};

TEST_P(MapViews, AreSeenFromSeveralSpots) {
    // Sights that are too dark or too plain to read; a Jumpscare map is dark, but its way must be seen.
    constexpr float Darkest = 0.08f;
    constexpr float Plainest = 0.04f;
    const std::string map = GetParam();
    const MatchLayout layout = MatchLayout::Read(MapFile::Load(map).Match());
    Launch();
    ASSERT_NO_FATAL_FAILURE(EnterMap(map));
    const bool playing = RunUntil(
        [&] {
            for (const char* way : {"FullScreenAd/Close", "Ok", "Briefing/Go", "Close"})
                TryTap(way);
            return Screen::Current().cursorLocked;
        },
        60);
    ASSERT_TRUE(playing) << testing::PrintToString(ui.ShownTexts());
    // The first shot puts away the hint that asks for it.
    for (int frame = 0; frame < 20 && Match().tutorialPerforming; ++frame) {
        Hands::Click(Control::MouseLeft, true);
        Step();
    }
    Hands::LetGo();
    // The maze's intro flies down to the player; and the first bots come out.
    ASSERT_TRUE(RunUntil([] { return Match().plCam->GetObject().IsActiveInHierarchy(); }, 30));
    ui.Wait(3);
    // Nobody moves while the pictures are taken, so that a gloomer cannot end the match half way.
    Match().GamePause = true;

    int number = 0;
    for (const View& view : ViewsOf(layout)) {
        SCOPED_TRACE(view.what);
        Stand(view);
        const std::string name = fmt::format("maps/{}-{}", map, ++number);
        ui.Screenshot(name);
        const auto [mean, spread] = Brightness(Pictures::Take());
        EXPECT_GT(mean, Darkest) << name;
        EXPECT_GT(spread, Plainest) << name;
        EXPECT_THAT(Physics::OverlapSphere(view.eye, 0.3f, GameLayers::Mask(GameLayers::Environment), Triggers::Ignore),
                    testing::IsEmpty())
            << name << " is taken from inside a wall";
    }
}

std::vector<std::string> MapNames() {
    std::vector<std::string> names;
    for (const JsonNode& map : Assets::LoadJson("data/maps.json")["maps"].Items())
        names.push_back(map.Get<std::string>("MapName"));
    return names;
}

INSTANTIATE_TEST_SUITE_P(, MapViews, testing::ValuesIn(MapNames()), [](const auto& info) { return info.param; });

} // namespace
} // namespace gloomers
