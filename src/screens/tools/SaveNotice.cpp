#include "screens/tools/SaveNotice.h"

#include "ads/bridge/TopCanvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <limits>

namespace gloomers::SaveNotice {
namespace {

/// Both go with the scene that was active when they were made.
struct Shown {
    Ref<SceneObject> canvas;
    Ref<SceneObject> notice;
    std::uint64_t frame = std::numeric_limits<std::uint64_t>::max();
};

} // namespace

void Show() {
    World& world = World::Current();
    Shown& shown = world.Slot<Shown>();
    if (world.IsTearingDown() || shown.frame == Time::FrameCount())
        return;
    shown.frame = Time::FrameCount();
    if (!shown.notice) {
        const Template notice = Templates::Find(TemplateName);
        if (!notice)
            return;
        shown.notice = notice.Instantiate();
    }
    if (!shown.canvas)
        shown.canvas = KEVO::CreateTopCanvas();
    shown.notice->GetTransform().SetParent(&shown.canvas->GetTransform(), Keep::LocalPose);
    shown.notice->SetActive(false);
    shown.notice->SetActive(true);
}

} // namespace gloomers::SaveNotice
