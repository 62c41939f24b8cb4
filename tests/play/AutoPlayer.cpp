/*
 * Runs a loaded match in a loop: answer whatever screen is up, choose a route, then act on that
 * route for twelve frames while the game steps. Plan writes the route, the sidestep and the count
 * of stuck plans; Act and its helpers read them on every frame. Positions and ammunition are read
 * straight from the match, while the reactions go back as input through Hands or as taps on the
 * UI. A GameManager must exist before any of this runs.
 */
#include "play/AutoPlayer.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "match/actors/GameLayers.h"
#include "match/driver/GameManager.h"
#include "play/Hands.h"
#include "play/PlayFixture.h"
#include "shooter/weapons/Firearm.h"

namespace gloomers {
namespace {

constexpr int FramesPerPlan = 12;
constexpr float ChaserRange = 28;
/// With a gun it stands its ground for longer, or it would lead slow monsters round the map for ever.
constexpr float ArmedChaserRange = 13;
constexpr float ChaserSpeedRatio = 0.6f;
constexpr float SafeClearance = 4;
constexpr float ShootingRange = 45;
constexpr float TargetRadius = 1;
constexpr float ChestHeight = 1.4f;
constexpr int EscapeChoices = 10;
constexpr float EscapeDistance = 22;

Vandor::GameManager& Match() {
    return *Vandor::GameManager::Existing();
}

bool IsInSight(Vec3 from, Vec3 point) {
    return !Physics::Raycast(from, point - from, glm::distance(from, point), GameLayers::Mask(GameLayers::Environment),
                             Triggers::Ignore);
}

} // namespace

AutoPlayer::Ending AutoPlayer::Play(float seconds) {
    const float end = Time::RealNow() + seconds;
    Ending ending = Ending::None;
    // The clock is checked only between plans, so play can run on past the limit by a batch of
    // frames. Once time is up, AnswerScreens is skipped and the ending stays None.
    while (Time::RealNow() < end && (ending = AnswerScreens()) == Ending::None) {
        Plan();
        for (int frame = 0; frame < FramesPerPlan; ++frame) {
            Act();
            game.Step();
        }
    }
    // Input counts for the next frame, so the release needs further steps to reach the game.
    Hands::LetGo();
    game.Step(2);
    return ending;
}

// End screens are checked before any button is tapped, so they are reported and left open. Other
// screens get their taps and None, and Play carries on.
AutoPlayer::Ending AutoPlayer::AnswerScreens() {
    if (Screen::Current().cursorLocked)
        return Ending::None;
    Hands::LetGo();
    for (const auto& [screen, ending] :
         {std::pair{"Win", Ending::Won}, {"Lose", Ending::Lost}, {"Death", Ending::Died}}) {
        if (game.ui.IsShown(screen))
            return ending;
    }
    if (game.ui.IsShown("Locker"))
        DialCode();
    for (const char* way : {"FullScreenAd/Close", "Ok", "Briefing/Go", "Close"})
        game.TryTap(way);
    return Ending::None;
}

void AutoPlayer::Plan() {
    const float range = RoundsLeft() > 0 ? ArmedChaserRange : ChaserRange;
    std::vector<Vec3> chasers;
    for (const Ref<CharacterStats>& enemy : Enemies()) {
        const Vec3 position = enemy->GetTransform().Position();
        const bool dangerous = enemy->IsGloomer() || enemy->ArmorBuff;
        // Enemies come nearest first, so the cap keeps the four nearest dangerous ones. One at 20
        // counts when no rounds are left (limit 28), but not while there are some (limit 13).
        if (dangerous && glm::distance(position, Feet()) < range && chasers.size() < 4)
            chasers.push_back(position);
    }

    std::vector<Route> choices;
    for (const Vec3& goal : Goals())
        choices.emplace_back(Feet(), goal);
    // The shortest route with enough clearance wins. Without goals, or when every route passes too
    // close, Escape decides.
    std::ranges::stable_sort(choices, {}, &Route::Length);
    const auto safe = std::ranges::find_if(
        choices, [&](const Route& choice) { return choice.Clearance(chasers, ChaserSpeedRatio) > SafeClearance; });
    // Read before the route is replaced, because it asks whether the old plan meant to move.
    const bool wasWalking = route.Heading(Feet()) != Vec3{};
    route = safe != choices.end() ? *safe : Escape(chasers);

    // The exchange returns the feet of the last plan while storing the new ones, so this measures
    // the movement since then. One plan that moved, or that had no heading, resets the count.
    const bool stood = glm::distance(std::exchange(lastPlanFeet, Feet()), Feet()) < 0.3f;
    plansStuck = stood && wasWalking && !game.ui.IsShown("Holding") ? plansStuck + 1 : 0;
    sidestep = Math::Flat(random.OnUnitSphere());
}

// Tries one random direction in each tenth of the circle, so the choices cover all sides: for i =
// 3 and a random 0.5 the yaw is 3.5 * 36 = 126 degrees. Without chasers it returns a default
// Route.
Route AutoPlayer::Escape(const std::vector<Vec3>& chasers) {
    Route best;
    float bestClearance = -Math::Infinity;
    for (int i = 0; i < EscapeChoices && !chasers.empty(); ++i) {
        const float yaw = (static_cast<float>(i) + random.Value()) * 360 / EscapeChoices;
        Route choice(Feet(), Feet() + Math::Euler(0, yaw, 0) * Axis::Forward * EscapeDistance);
        if (const float clearance = choice.Clearance(chasers, 1); clearance > bestClearance) {
            bestClearance = clearance;
            best = std::move(choice);
        }
    }
    return best;
}

void AutoPlayer::Act() {
    if (!Screen::Current().cursorLocked)
        return;
    const Vec3 heading = route.Heading(Feet());
    // Only the feet take the sidestep; Fight gets the plain heading, so the view does not swing
    // with it.
    Hands::Walk(Eyes(), Unstick(heading));
    Fight(heading);
    Hands::Click(Control::F, Match().generators.Get() != nullptr);
}

// From the third stuck plan in a row it jumps and leans towards the sidestep, which stays the same
// until the next plan.
Vec3 AutoPlayer::Unstick(Vec3 heading) {
    const bool stuck = plansStuck >= 3;
    Hands::Click(Control::Space, stuck || route.NeedsJump(Feet()));
    return stuck ? heading + sidestep * 2.0f : heading;
}

void AutoPlayer::Fight(Vec3 heading) {
    const Vec3 eyes = Eyes().Position();
    // The first shot also puts away the hint that asks for it.
    bool fire = Match().tutorialPerforming;
    for (const Ref<CharacterStats>& enemy : Enemies()) {
        const Vec3 chest = enemy->GetTransform().Position() + Axis::Up * ChestHeight;
        const float distance = glm::distance(eyes, chest);
        // Without rounds every enemy is skipped, and the view follows the heading below.
        if (RoundsLeft() == 0 || distance > ShootingRange || !IsInSight(eyes, chest))
            continue;
        // The allowed error shrinks with distance: about 5.7 degrees at 10, but 1.3 at 45.
        fire = fire || Hands::Face(Eyes(), chest) < std::atan2(TargetRadius, distance) * Math::Rad2Deg;
        Hands::Click(Control::MouseLeft, fire);
        return;
    }
    Hands::Click(Control::MouseLeft, fire);
    if (heading != Vec3{})
        Hands::Face(Eyes(), eyes + heading);
}

CharacterStats& AutoPlayer::Self() {
    return *Match().playerStats;
}

const Transform& AutoPlayer::Eyes() {
    return Match().plCam->GetTransform();
}

Vec3 AutoPlayer::Feet() {
    return Self().GetTransform().Position() + Axis::Down;
}

std::vector<Ref<CharacterStats>> AutoPlayer::Enemies() {
    auto enemies = FindObjectsOfType<CharacterStats>();
    // Whoever shares the player's tag is on the same side, the player included.
    std::erase_if(enemies, [](const auto& actor) { return actor->die || actor->CompareTag(Self().GetObject().Tag()); });
    std::ranges::stable_sort(enemies, {},
                             [](const auto& actor) { return glm::distance(actor->GetTransform().Position(), Feet()); });
    return enemies;
}

int AutoPlayer::RoundsLeft() {
    const auto gun = Self().GetComponentInChildren<Ferrox::Firearm>();
    if (!gun || gun->ItmType == ItemType::Hand)
        return 0;
    return gun->reserve + (gun->AmmoProfile ? gun->AmmoProfile->amount : 0);
}

} // namespace gloomers
