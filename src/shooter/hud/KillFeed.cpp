/*
 * Each kill updates the standing counter and makes two new tags, a message and a skull, which
 * later destroy themselves. Showing a tag only fills its text and sets its timer; its updates do
 * the fading, in while the timer runs and out after that.
 */
#include "shooter/hud/KillFeed.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/ActorManager.h"
#include "shooter/hud/ColorTag.h"
#include "shooter/hud/Fade.h"

#include <fmt/core.h>

namespace gloomers::Ferrox {
namespace {

/// A faded tag is destroyed this many seconds after it has become this faint.
constexpr float LingerSeconds = 0.2f;
constexpr float FaintAlpha = 0.1f;

} // namespace

void KillTag::OnCreate() {
    canvasGroup = GetObject().GetOrAddComponent<CanvasGroup>();
    canvasGroup->alpha = 0;
}

void KillTag::Show(Ref<Actor> killer, const std::string& killed) {
    if (killer && killer->ActorManager) {
        // The count is read and not raised here, so it includes this kill only if the manager has
        // counted it already.
        const int kills = killer->ActorManager->kills;
        if (type == KillFeedTagType::Counter)
            message->text = fmt::format("{} Kill{}", kills, kills > 1 ? "s" : "");
        timer = time;
    } else {
        Log::Warning("Killer has no actor manager kill is not counted and kill tag won't show up.");
    }
    // Needs no actor manager: a message tag still shows after the warning above, while an image
    // tag keeps its timer as it was.
    if (type == KillFeedTagType::Message && message) {
        timer = time;
        message->text = ColorTag(labelColor) + "Eliminated " + ColorTag(nameColor) + killed;
    }
    if (const auto animator = GetComponent<Animator>())
        animator->Play("Show");
}

void KillTag::OnUpdate() {
    if (timer <= 0) {
        // `leaving` is exchanged last, so it is set only once the tag is faint, and `Destroy` is
        // called once.
        if (type != KillFeedTagType::Counter && canvasGroup->alpha <= FaintAlpha && !std::exchange(leaving, true))
            Destroy(GetObject(), LingerSeconds);
        Fade(canvasGroup, 0, fadeSpeed);
    }
    timer -= Time::Delta();
    if (timer > 0)
        Fade(canvasGroup, 1, fadeSpeed);
}

void KillFeed::OnCreate() {
    audioSource = GetObject().AddComponent<AudioSource>();
    audioSource->clip = killSFX;
}

void KillFeed::Show(Ref<Actor> killer, const std::string& killed, bool headshot) const {
    counter->Show(killer, killed);
    const auto line = Tag.Instantiate(tagsHolder.Get()).GetComponent<KillTag>();
    const auto picture = skull.Instantiate(skullsHolder.Get()).GetComponent<KillTag>();
    if (headshot && picture->updateImageColors)
        picture->GetComponent<RawImage>()->color = headshotColor;
    if (headshot && line->updateImageColors)
        line->message->color = headshotColor;
    // Must come before the tag's first update: with its timer and opacity at 0, it would leave at
    // once.
    line->Show(killer, killed);
    picture->Show(killer, killed);
    if (killSFX && useSFX)
        audioSource->Play();
}

} // namespace gloomers::Ferrox
