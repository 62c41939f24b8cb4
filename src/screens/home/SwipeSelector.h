#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "match/data/CatalogueEnums.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gloomers {

class Button;
class Image;
class Text;

/// The previous/next picker of the loadout panels. It lists the player's guns, human skins or gloomers, and writes
/// the shown one into the hand-over record. Guns that are only partly earned are listed too.
class SwipeSelector : public Component {
public:
    struct Entry {
        int id = 0;
        std::string name;
        Sprite picture;
    };

    RewardType TpeRewrd = RewardType::Gun; ///< The kind shown.
    Ref<Image> currentSelected;            ///< For gloomers, with an Animator.
    Ref<SceneObject> empty;                ///< Shown in the picture's place while the list is empty.
    // Optional.
    Ref<Text> itemName;
    Ref<Text> position; ///< Reads "2/5".
    Ref<Button> previous;
    Ref<Button> next;

    /// Stepping stops at the ends.
    void MoveToNextElement();
    void MoveToPreviousElement();

    void OnEnable() override;
    void OnUpdate() override { ViewSelection(); }

private:
    void ReadList();
    void ViewSelection();
    void Select(std::size_t index);

    std::vector<Entry> entries;
    std::size_t selectedIndex = 0;
};

} // namespace gloomers
