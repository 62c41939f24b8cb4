#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace gloomers {
class AudioSource;
class CanvasGroup;
class Text;
} // namespace gloomers

namespace gloomers::Ferrox {

class Actor;

enum class KillFeedTagType { Counter, Message, Image };

/// An entry of the kill feed. It fades in, stays and fades out; only a counter outlives that.
class KillTag : public Component {
public:
    KillFeedTagType type = KillFeedTagType::Counter;
    Ref<Text> message;
    float time = 2; ///< Seconds that it stays.
    float fadeSpeed = 10;
    /// Lets a headshot colour it.
    bool updateImageColors = false;
    Color labelColor = Colors::White;
    Color nameColor = Colors::Red;

    void Show(Ref<Actor> killer, const std::string& killed);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<CanvasGroup> canvasGroup;
    float timer = 0;
    bool leaving = false;
};

/// Shows the player's kills: a count, and for each kill a message and a skull.
class KillFeed : public Component {
public:
    Ref<KillTag> counter;
    Template Tag;
    Ref<Transform> tagsHolder;
    /// Has a raw image on its root.
    Template skull;
    Ref<Transform> skullsHolder;
    Color headshotColor = Colors::Red;
    bool useSFX = false;
    AudioClip killSFX;

    void Show(Ref<Actor> killer, const std::string& killed, bool headshot) const;

    void OnCreate() override;

private:
    Ref<AudioSource> audioSource;
};

} // namespace gloomers::Ferrox
