#include "content/ui/SaveNoticeView.h"

#include "content/ui/KitControls.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/tools/SaveNotice.h"

#include <string>

namespace gloomers {
namespace {

/// Stays for `hold` seconds of real time, so that it can be read, then drifts up and fades out.
class NoticeFade : public Component {
public:
    float hold = 0.6f;

    void OnCreate() override { canvasGroup = GetComponent<CanvasGroup>(); }

    void OnEnable() override {
        GetTransform().SetLocalPosition({});
        canvasGroup->alpha = 1;
        left = hold;
    }

    void OnUpdate() override {
        constexpr float Speed = 60; // Canvas units a second.
        constexpr float FadePerSecond = 0.7f;
        const float seconds = Time::UnscaledDelta();
        if (left > 0) {
            left -= seconds;
            return;
        }
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Axis::Up * Speed * seconds);
        canvasGroup->alpha -= FadePerSecond * seconds;
        if (canvasGroup->alpha <= 0)
            GetObject().SetActive(false);
    }

private:
    Ref<CanvasGroup> canvasGroup;
    float left = 0;
};

struct Words {
    SaveNotice::Reason reason;
    const char* text;
    float hold;
};

constexpr Words Notices[] = {
    {SaveNotice::Reason::NoSpace, "Could not save. Free some space and try again.", 0.6f},
    {SaveNotice::Reason::ReadOnly, "Could not save. The game's folder is read-only.", 0.6f},
    {SaveNotice::Reason::Failure, "Could not save. Please try again.", 0.6f},
    {SaveNotice::Reason::Held, "Could not save: your progress could not be read.\nRestart the game to read it again.",
     2.5f},
    {SaveNotice::Reason::Unread,
     "Your saved progress could not be read just now.\nIt is kept, and read again at the next start.", 3.5f},
};

} // namespace

void RegisterSaveNotice() {
    for (const Words& words : Notices)
        Templates::Register(SaveNotice::TemplateName(words.reason), [words](SceneObject& root) {
            RectTransform::Of(root).SetPlacement(Placement::Centered({}, {1200, 170}));
            root.AddComponent<CanvasGroup>().blocksRaycasts = false;
            root.AddComponent<NoticeFade>().hold = words.hold;
            Image& panel = Kit::Panel(root, "Notice", Placement::Fill(), Palette::Red);
            Kit::Icon(panel, "info", Placement::At(Anchor::Left, {36, 4}, Vec2(110)));
            Kit::Label(panel, "Label", Placement::Fill(170, 12, 36, 0), words.text, 54);
        });
}

} // namespace gloomers
