#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "shooter/audio/Audio.h"

#include <vector>

namespace gloomers {
class CanvasGroup;
class RawImage;
class RectTransform;
} // namespace gloomers

namespace gloomers::Ferrox {

/// The cross that confirms a hit: it pops up tilted, shrinks, rights itself and fades.
class Hitmarker : public Component {
public:
    /// On the marker, whose raw images are coloured.
    Ref<CanvasGroup> hitmakerObject;
    float fadeSpeed = 10;
    float fadeDelay = 0.1f;
    Color normal = Colors::White;
    Color highlight = Colors::Red;
    float maxSize = 20;
    float minSize = 10;
    float rotaionAmount = 10; ///< Degrees either way.
    bool useSFX = false;
    /// One is drawn for each hit; drawing an empty one skips the marker too.
    std::vector<SharedAudioProfile> SFX;

    /// Without `sfxOneShot` the last hit's sound is cut off.
    void Show(bool highlighted, bool sfxOneShot, float size);
    /// The same, at `maxSize` for a size that is not above 0.
    void Enable(bool highlighted, bool sfxOneShot, float size) {
        Show(highlighted, sfxOneShot, size > 0 ? size : maxSize);
    }

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<Ref<RawImage>> images;
    Ref<RectTransform> rect;
    float fadeTimer = 0;
    Audio hitmarkSound;
};

} // namespace gloomers::Ferrox
