/*
 * Picks the reason for a failed save and shows its notice on a top canvas. The first notice for a
 * reason is made from its template and later calls reuse it; the notices, the canvas and the last
 * frame live in a slot of the current world.
 */
#include "screens/tools/SaveNotice.h"

#include "ads/bridge/TopCanvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <array>
#include <cstdint>
#include <limits>

namespace gloomers::SaveNotice {
namespace {

// Indexed by the value of Reason, so the order must match the enum: Held is 3 and gives
// "UI/Notices/Held/SaveFailed".
constexpr std::array<std::string_view, 5> ReasonNames = {"NoSpace", "ReadOnly", "Failure", "Held", "Unread"};

/// All go with the scene that was active when they were made.
struct Shown {
    Ref<SceneObject> canvas;
    std::array<Ref<SceneObject>, ReasonNames.size()> notices;
    // Starts at a number no real frame reaches, so the first call is not taken for a repeat.
    std::uint64_t frame = std::numeric_limits<std::uint64_t>::max();
};

} // namespace

Reason ReasonFor(std::string_view file, Storage::Cause cause) {
    // Asked first, so a held file is reported as Held whatever the cause.
    if (Storage::Held(file) || Storage::HeldChange())
        return Reason::Held;
    switch (cause) {
    case Storage::Cause::NoSpace:
        return Reason::NoSpace;
    case Storage::Cause::ReadOnly:
        return Reason::ReadOnly;
    case Storage::Cause::Other:
        break;
    }
    return Reason::Failure;
}

std::string TemplateName(Reason reason) {
    return "UI/Notices/" + std::string(ReasonNames.at(static_cast<std::size_t>(reason))) + "/SaveFailed";
}

void Show(Reason reason) {
    World& world = World::Current();
    Shown& shown = world.Slot<Shown>();
    if (world.IsTearingDown() || shown.frame == Time::FrameCount())
        return;
    Ref<SceneObject>& notice = shown.notices.at(static_cast<std::size_t>(reason));
    if (!notice) {
        const Template recipe = Templates::Find(TemplateName(reason));
        // Leaves before the frame is noted, so another reason can still show in this frame.
        if (!recipe)
            return;
        notice = recipe.Instantiate();
    }
    shown.frame = Time::FrameCount();
    if (!shown.canvas)
        shown.canvas = KEVO::CreateTopCanvas();
    for (const Ref<SceneObject>& other : shown.notices)
        if (other && other != notice)
            other->SetActive(false);
    notice->GetTransform().SetParent(&shown.canvas->GetTransform(), Keep::LocalPose);
    // Switching it off first makes a notice that is already up start again.
    notice->SetActive(false);
    notice->SetActive(true);
}

} // namespace gloomers::SaveNotice
