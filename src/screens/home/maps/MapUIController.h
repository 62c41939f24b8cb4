#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "match/base/GameMod.h"

#include <vector>

namespace gloomers {

class HomeTutorial;
class MapElement;
class TabButton;
class UIHomeController;

/// The map screen: one card for each map, three tabs, and the way on to the side and loadout panels.
/// What is chosen here goes into the hand-over record, `DataManager::playerData`.
class MapUIController : public Component {
public:
    enum Tab { NormalTab = 0, MissionTab = 1, JumpscareTab = 2 };

    Ref<UIHomeController> homeController;
    Ref<HomeTutorial> homeTutorial;
    Template mapEPrefab;
    // The tabs' lists. Every card is built in the first; the other two get shortcuts to the cards of their modes.
    Ref<SceneObject> content;
    Ref<SceneObject> contentSecond;
    Ref<SceneObject> contentThird;
    Ref<TabButton> normalButton;
    Ref<TabButton> missionButton;
    Ref<TabButton> jumpscareButton;
    Ref<SceneObject> TeamContainer; ///< The chooser of sides.
    Ref<SceneObject> SelectBot;
    Ref<SceneObject> SelectHuman;
    Ref<SceneObject> SelectSideNormal;
    Ref<SceneObject> SelectSideOnMod;
    int saveIndex = 0; ///< The card that the mission tab selects.

    const std::vector<Ref<MapElement>>& MapButtons() const { return mapButtons; }

    void HandlerTabClick(int tab);
    /// Starts the match, or in mode Normal opens the chooser of sides. On a locked card it asks for the card's ad.
    void OnPlay();
    /// Goes from the chooser to the chosen side's loadout.
    void OnSelectTeam();
    /// Goes on to whatever still has to be chosen, or else starts the match.
    void HandlerPlayAfterMap();
    /// Shows the side panel of mode Normal (0), or that of the other modes.
    void HandleSideOnMod(int mode);

    void OnEnable() override;
    void OnStart() override { InitializeMapButton(); }

private:
    void InitializeMapButton();
    void AddShortcut(MapElement& card);
    void OnSelectMap(int index, GameMod mode);
    void ClearAllSelected();
    void SelecInit(int tab);
    void Preselect(int index, GameMod mode);
    void OpenLoadout();
    /// When the framed card is locked, asks for its ad and returns true.
    bool AskForFramedLock();

    std::vector<Ref<MapElement>> mapButtons; ///< In catalogue order.
    int framedCard = -1;                     ///< The card whose frame is shown, or -1.
};

} // namespace gloomers
