#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

class Animator;
class Image;
class JsonNode;
class SpriteRenderer;

/// A flat figure of bones that carry pictures (docs/animation.md). The pictures are cells of a sheet, and each skin
/// is another sheet. Bones are child objects, which the Animator beside this component moves.
class SkeletonPlayer : public Component {
public:
    enum class Shown { InUi, InWorld };

    /// Builds the figure in the file's own units under a new child of `parent`; scale that child to size it. `path` is
    /// relative to the assets and has no extension. It starts in the file's first skin.
    static SkeletonPlayer& Build(SceneObject& parent, std::string_view path, Shown shown);

    bool HasSkin(std::string_view name) const { return skins.contains(name); }
    /// An unknown name is logged and changes nothing.
    void SetSkin(std::string_view name);
    const std::string& Skin() const { return skin; }
    Animator& GetAnimator() const;

private:
    /// A picture that changes with the skin. One of the two references is set.
    struct Slot {
        Ref<Image> image;
        Ref<SpriteRenderer> renderer;
        int cell = 0;

        void Show(const Sprite& sprite) const;
    };

    void AddBone(SceneObject& parent, const JsonNode& json, Shown shown);
    void AddPicture(SceneObject& bone, const JsonNode& json, Shown shown);

    std::map<std::string, Sprite, std::less<>> skins;
    std::string skin;
    glm::ivec2 grid{1, 1};
    std::vector<Slot> slots;
    int pictureCount = 0;
};

} // namespace gloomers
