/*
 * Builds the map cards, sorts them under three tabs and leads from a chosen map to the team panel,
 * the loadout or straight into the match. InitializeMapButton has to run before a tab is clicked,
 * because preselection indexes mapButtons. framedCard holds the index of the framed card, or -1,
 * and both play handlers check it first: a locked map brings up its ad offer instead. The chosen
 * map, mode and team travel in the player data.
 */
#include "screens/home/maps/MapUIController.h"

#include "ads/remote/FirebaseKeys.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "screens/home/TabButton.h"
#include "screens/home/UIHomeController.h"
#include "screens/home/maps/MapElement.h"
#include "screens/home/maps/MapShortcut.h"
#include "screens/tutorial/HomeTutorial.h"

#include <algorithm>
#include <sstream>

namespace gloomers {
namespace {

constexpr int FirstJumpscareCard = 6;

/// The numbers of the maps that ask for an ad. A map's number is its id plus one.
std::vector<int> AdMapNumbers() {
    const std::string list = FirebaseKeys::map_id_ads().StringValue();
    // Without a configured list these numbers apply; they stand for the map ids 1, 3, 5 and 8.
    if (list.empty())
        return {2, 4, 6, 9};
    std::vector<int> numbers;
    std::istringstream pieces(list);
    for (std::string piece; std::getline(pieces, piece, '-');) {
        std::istringstream digits(piece);
        // The whole piece has to be a number: "2-x-6" gives 2 and 6 and logs "x", and "4a" is
        // refused, while blanks around a number pass.
        if (int number = 0; digits >> number && (digits >> std::ws).eof())
            numbers.push_back(number);
        else
            Log::Error("map_id_ads: \"{}\" is no map number", piece);
    }
    return numbers;
}

PlayerBaseData& Player() {
    return DataManager::Instance()->playerData;
}

bool IsNewPlayer() {
    return !DataManager::Instance()->playerModel.startTutorial;
}

} // namespace

void MapUIController::OnEnable() {
    if (IsNewPlayer())
        homeTutorial->ShowTutorial(HomeTutorialType::map);
    homeTutorial->GetObject().SetActive(IsNewPlayer());
    homeController->ShowRateUs();
}

void MapUIController::InitializeMapButton() {
    const Ref<DataManager> data = DataManager::Instance();
    const std::vector<int> adMaps = AdMapNumbers();
    const std::vector<MapData>& maps = data->GetMapData();
    // UseAds is set anew from the list but Unlock is left alone, so a map once unlocked stays open
    // even if it still asks for an ad.
    for (PlayerMapData& progress : data->playerModel.playerMapdata)
        progress.UseAds = std::ranges::count(adMaps, progress.MapID + 1) > 0;
    data->SaveGameData();

    for (const MapData& map : maps) {
        // Every map needs its progress record by now, since the result is used directly.
        const PlayerMapData& progress = *data->playerModel.FindMap(map.MapID);
        MapElement& card = *mapEPrefab.Instantiate(&content->GetTransform()).GetComponent<MapElement>();
        card.GetObject().SetName(map.MapName);
        // The size before the card is appended is its index, 0 for the first. OnSelectMap and
        // Preselect find the card by it.
        card.ButtonId = static_cast<int>(mapButtons.size());
        card.Show(map, !progress.UseAds || progress.Unlock);
        card.selectedChangeOnEvent.Add(this, &MapUIController::OnSelectMap);
        mapButtons.emplace_back(card);
        AddShortcut(card);
    }

    // This frames card 0 even when it is locked, so the first open card, if there is one, is
    // chosen afterwards and replaces it.
    SelecInit(NormalTab);
    const auto firstOpen = std::ranges::find_if(mapButtons, [](const auto& card) { return card->Unlock; });
    if (firstOpen != mapButtons.end())
        (*firstOpen)->OnSelectedHandler();
}

void MapUIController::AddShortcut(MapElement& card) {
    if (card.MapMod == GameMod::Normal)
        return;
    const Ref<SceneObject> list = card.MapMod == GameMod::Jumpscare ? contentThird : contentSecond;
    SceneObject& shortcut = mapEPrefab.Instantiate(&list->GetTransform());
    shortcut.SetName(card.MapName);
    shortcut.AddComponent<MapShortcut>().original = card;
}

void MapUIController::OnSelectMap(int index, GameMod mode) {
    ClearAllSelected();
    mapButtons.at(static_cast<std::size_t>(index))->SelectedBorder->SetActive(true);
    // Set after ClearAllSelected, which resets it to -1.
    framedCard = index;
    HandleSideOnMod(static_cast<int>(mode));
    if (homeTutorial->IsActiveAndEnabled())
        homeTutorial->ShowTutorial(HomeTutorialType::humanTutorial);
}

void MapUIController::ClearAllSelected() {
    for (const Ref<MapElement>& card : mapButtons)
        card->SelectedBorder->SetActive(false);
    framedCard = -1;
}

bool MapUIController::AskForFramedLock() {
    if (framedCard < 0)
        return false;
    MapElement& card = *mapButtons.at(static_cast<std::size_t>(framedCard));
    // Only a locked card holds up play: its handler offers the ad, and true tells the caller to
    // stop.
    if (card.Unlock)
        return false;
    card.OnSelectedHandler();
    return true;
}

void MapUIController::HandlerTabClick(int tab) {
    // A number that matches none of the tabs hides all three lists and leaves the framed card as
    // it was.
    content->SetActive(tab == NormalTab);
    contentSecond->SetActive(tab == MissionTab);
    contentThird->SetActive(tab == JumpscareTab);
    SelecInit(tab);
}

void MapUIController::SelecInit(int tab) {
    switch (tab) {
    case NormalTab:
        normalButton->Select();
        Preselect(0, GameMod::Normal);
        break;
    case MissionTab:
        missionButton->Select();
        Preselect(saveIndex, GameMod::DeathMatch);
        break;
    case JumpscareTab:
        jumpscareButton->Select();
        // Card 6 is the seventh, so with fewer cards the lookup in Preselect throws.
        Preselect(FirstJumpscareCard, GameMod::Jumpscare);
        break;
    default:
        break;
    }
}

// Unlike a press on the card, this raises no event and offers no ad, and the mode comes from the
// tab rather than from the card.
void MapUIController::Preselect(int index, GameMod mode) {
    const MapElement& card = *mapButtons.at(static_cast<std::size_t>(index));
    ClearAllSelected();
    card.SelectedBorder->SetActive(true);
    framedCard = index;
    // A locked map is only shown: it is handed over once its ad has been watched.
    if (card.Unlock)
        HandOverMap(card.MapName, mode);
    HandleSideOnMod(static_cast<int>(mode));
}

void MapUIController::OnPlay() {
    if (AskForFramedLock())
        return;
    // Normal asks for a side first. For the other modes HandOverMap has already put the player on
    // the human team.
    if (Player().PlayerModSelected == GameMod::Normal)
        TeamContainer->SetActive(true);
    else
        homeController->PlayGame();
}

void MapUIController::OnSelectTeam() {
    // The team must be in the player data before this runs, because it decides which loadout panel
    // opens.
    OpenLoadout();
    TeamContainer->SetActive(false);
}

void MapUIController::HandlerPlayAfterMap() {
    if (AskForFramedLock())
        return;
    // A human outside Normal goes straight into the match; everyone else passes through the
    // loadout.
    if (Player().Team == ConstantString::HUMAN_TAG && Player().PlayerModSelected != GameMod::Normal)
        homeController->PlayGame();
    else
        OpenLoadout();
    if (IsNewPlayer())
        homeTutorial->ShowTutorial(HomeTutorialType::playTutorial2);
}

void MapUIController::OpenLoadout() {
    (Player().Team == ConstantString::HUMAN_TAG ? SelectHuman : SelectBot)->SetActive(true);
    GetObject().SetActive(false);
}

void MapUIController::HandleSideOnMod(int mode) {
    // Just one of the two panels is shown: SelectSideNormal for mode 0, SelectSideOnMod for any
    // other.
    SelectSideNormal->SetActive(mode == 0);
    SelectSideOnMod->SetActive(mode != 0);
}

} // namespace gloomers
