/*
 * Builds a popup that lists the remote values and fills it once the first fetch is done or the
 * wait runs out. ShowDataDebuggerAsync first has FindCanvas create or reuse the popup, then starts
 * the routine that writes a running counter and finally the list into its text.
 */
#include "ads/remote/FireBaseBridge.h"

#include "ads/bridge/KEVO_Data.h"
#include "ads/bridge/TopCanvas.h"
#include "ads/bridge/YontaMainThread.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gloomers::KEVO {
namespace {

std::string ValueList() {
    constexpr int Gap = 23;
    std::string list;
    // Pads an empty string to the width of `Gap`, which puts 23 spaces before each value whatever
    // the key's length.
    for (const auto& [key, value] : KEVO_Data::Current().FirebaseRemoteDatas.Entries())
        list += fmt::format("<color=red>{}</color>:{:{}}{}\n", key, "", Gap, value);
    return list;
}

} // namespace

void FireBaseBridge::ShowDataDebuggerAsync() {
    if (!FindCanvas())
        return;
    topCanvas->SetActive(true);
    StartRoutine(ShowDataDebugger());
}

bool FireBaseBridge::FindCanvas() {
    if (infoPopUp)
        return true;
    // Looked up before the canvas is made, so a missing template leaves no empty canvas behind.
    const Template popup = Templates::Find("FirebasePopUp");
    if (!popup) {
        AdLog::Error(" ==>FirebasePopUp missing  ");
        return false;
    }
    if (!topCanvas)
        topCanvas = CreateTopCanvas();
    infoPopUp = popup.Instantiate(&topCanvas->GetTransform());
    infoText = infoPopUp->GetComponentInChildren<Text>();
    RectTransform& rect = RectTransform::Of(*infoPopUp);
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta({});
    // Closing only hides the canvas; the popup survives, and the next opening finds it in
    // FindCanvas.
    infoPopUp->GetComponentInChildren<Button>()->onClick.Add(this, [this] { topCanvas->SetActive(false); });
    return true;
}

Routine FireBaseBridge::ShowDataDebugger() {
    // Through the queue like the waiting lines, so that a late one of those cannot overwrite the list.
    const auto show = [text = infoText](const std::string& content) {
        // The popup may be destroyed during the long wait.
        if (text)
            YontaMainThread::Post(*text, [text, content] { text->text = content; });
    };
    const auto showWaiting = [show](int millis) {
        show(fmt::format("<color=yellow>Fetching data! {}millis</color>", millis));
    };
    bool timedOut = false;
    co_await WaitForFetch(LongWaitSeconds, timedOut, showWaiting);
    // The fetch info is still empty if the wait ran out before any fetch had reported back.
    show(fmt::format("<color=green>ThrottledEndTime: {}</color>\n\n\n"
                     "<color=green>Facebook App ID:  {}</color>\n\n"
                     "<color=yellow>Firebase Keys:</color>\n{}",
                     configInfoFetch ? DateText(configInfoFetch->throttledEndTime) : "unknown",
                     KEVO_Data::Current().Facebook_AppID, ValueList()));
}

} // namespace gloomers::KEVO
