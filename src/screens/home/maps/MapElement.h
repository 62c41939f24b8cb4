#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "match/base/GameMod.h"

#include <string>

namespace gloomers {

class Image;
class Text;
struct MapData;

/// The card of one map.
class MapElement : public Component {
public:
    int ButtonId = 0; ///< Its position among the cards.
    int mapID = 0;
    std::string MapName;
    GameMod MapMod = GameMod::Normal;
    bool Unlock = false;

    Ref<Image> MapThumb;
    Ref<Text> MapText;
    Ref<SceneObject> SelectedBorder;
    Ref<Image> LockIcon;
    Ref<Image> AdsIcon;
    Ref<SceneObject> BlurCanvas; ///< The veil over a locked card.
    Ref<SceneObject> newIcon;
    /// With `ButtonId` and `MapMod`, when the card has been chosen.
    Event<int, GameMod> selectedChangeOnEvent;

    void Show(const MapData& map, bool unlocked);
    /// The card's button: chooses an open card, and offers an ad for a locked one. Does nothing without a listener.
    void OnSelectedHandler();

private:
    void Choose();
    void UpgradeAfterArchive();
};

/// Writes a map and a mode into the hand-over record. Outside mode Normal the player is a human.
void HandOverMap(const std::string& mapName, GameMod mode);

} // namespace gloomers
