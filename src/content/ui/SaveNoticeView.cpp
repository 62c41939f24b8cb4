/*
 * Registers one toast template for each row of a table of save problems, under the name SaveNotice
 * gives to that reason. When a template is built, it fills the given root with a toast and has
 * DressNotice add the looks. A reason without a row gets no template here.
 */
#include "content/ui/SaveNoticeView.h"

#include "content/ui/Notice.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toast.h"
#include "screens/tools/SaveNotice.h"

#include <string>

namespace gloomers {
namespace {

struct Words {
    SaveNotice::Reason reason;
    const char* text;
    float hold; ///< Real seconds at full opacity, long enough to read the words.
};

constexpr Words Notices[] = {
    {SaveNotice::Reason::NoSpace, "Could not save. Free some space and try again.", 1.75f},
    {SaveNotice::Reason::ReadOnly, "Could not save. The game's folder is read-only.", 1.75f},
    {SaveNotice::Reason::Failure, "Could not save. Please try again.", 1.75f},
    {SaveNotice::Reason::Held, "Could not save: your progress could not be read.\nRestart the game to read it again.",
     3.65f},
    {SaveNotice::Reason::Unread,
     "Your saved progress could not be read just now.\nIt is kept, and read again at the next start.", 4.65f},
};

} // namespace

void RegisterSaveNotice() {
    // Each builder keeps its own copy of the row. The text pointer inside it stays valid because
    // string literals last as long as the program.
    for (const Words& words : Notices)
        Templates::Register(SaveNotice::TemplateName(words.reason), [words](SceneObject& root) {
            root.AddComponent<CanvasGroup>();
            auto& toast = root.AddComponent<Toast>();
            toast.hold = words.hold;
            toast.rise = 17;
            // The first size is over twice as wide as high and the second is not, so the icon goes
            // beside the words in one and above them in the other.
            Kit::DressNotice(toast, "info", words.text, {1300, 150}, {350, 330});
        });
}

} // namespace gloomers
