#include "content/match/MatchContent.h"

#include "content/maps/MapBuilder.h"
#include "content/match/MatchScene.h"
#include "content/match/MatchTemplates.h"
#include "engine/scene/Scenes.h"
#include "match/actors/GameLayers.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"

namespace gloomers {
namespace {

void BuildMapScene(const MapData& map) {
    // The map screen has normally chosen both; a scene that is started by its name has to do without.
    PlayerBaseData& choices = DataManager::Instance()->playerData;
    choices.MapSelected = map.MapName;
    choices.PlayerModSelected = map.MapMod;

    const MapFile file = MapFile::Load(map.MapName);
    BuildMap(file);
    MatchLayout layout = MatchLayout::ReadFor(map.MapMod, file.Match());
    if (choices.Team == ConstantString::MONSTER_TAG)
        layout.UseMonsterSide();
    BuildMatch(layout);
}

} // namespace

void RegisterMatch() {
    GameLayers::Register();
    RegisterCarriedGuns();
    for (const MapData& map : Catalogues::Get().maps.DataMaps)
        Scenes::Current().Register(map.MapName, [&map] { BuildMapScene(map); });
}

} // namespace gloomers
