/*
 * The choice is kept in the shared player record, which both sides reread every late update, so
 * the frame moves without either side knowing the other.
 */
#include "screens/home/maps/SideElement.h"

#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"

namespace gloomers {

void SideElement::OnSelectTeam() {
    DataManager::Instance()->playerData.Team = Team;
}

void SideElement::FirstSelected() {
    if (Team == ConstantString::HUMAN_TAG)
        OnSelectTeam();
}

void SideElement::OnLateUpdate() {
    SelectedBorder->SetActive(DataManager::Instance()->playerData.Team == Team);
}

} // namespace gloomers
