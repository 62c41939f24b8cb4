#include "content/ui/SaveNoticeView.h"

#include "ads/bridge/NoAdPopUp.h"
#include "content/ui/KitControls.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/tools/SaveNotice.h"

namespace gloomers {

void RegisterSaveNotice() {
    Templates::Register(std::string(SaveNotice::TemplateName), [](SceneObject& root) {
        RectTransform::Of(root).SetPlacement(Placement::Centered({}, {1200, 170}));
        root.AddComponent<CanvasGroup>().blocksRaycasts = false;
        root.AddComponent<KEVO::NoAdPopUp>().speed = 60; // Drifts up and fades, on real time.
        Image& panel = Kit::Panel(root, "Notice", Placement::Fill(), Palette::Red);
        Kit::Icon(panel, "info", Placement::At(Anchor::Left, {36, 4}, Vec2(110)));
        Kit::Label(panel, "Label", Placement::Fill(170, 12, 36, 0), "Could not save. Free some space and try again.",
                   54);
    });
}

} // namespace gloomers
