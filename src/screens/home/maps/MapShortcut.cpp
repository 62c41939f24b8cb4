/*
 * Sends clicks to the original card and copies its state every frame, so unlocking and choosing
 * happen only there.
 */
#include "screens/home/maps/MapShortcut.h"

#include "engine/ui/Button.h"
#include "match/data/DataManager.h"
#include "screens/home/maps/MapElement.h"

namespace gloomers {

void MapShortcut::OnStart() {
    GetComponent<Button>()->onClick.Add(original.Get(), &MapElement::OnSelectedHandler);
}

void MapShortcut::OnLateUpdate() {
    const Ref<MapElement> card = GetComponent<MapElement>();
    const std::vector<MapData>& maps = DataManager::Instance()->mapDataList.DataMaps;
    // ButtonId serves as the index into DataMaps, so the cards must follow that order.
    card->Show(maps.at(static_cast<std::size_t>(original->ButtonId)), original->Unlock);
    card->SelectedBorder->SetActive(original->SelectedBorder->IsActiveSelf());
}

} // namespace gloomers
