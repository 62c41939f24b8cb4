#pragma once

#include "content/maps/MapPlan.h"
#include "engine/core/JsonNode.h"

#include <string_view>

namespace gloomers {

/// A map's file, read and checked. docs/content.md describes the format. Whatever is wrong with it throws an
/// AssetError that names the file and the field.
class MapFile {
public:
    /// Reads assets/maps/<sceneName>.json.
    static MapFile Load(std::string_view sceneName);
    explicit MapFile(JsonNode document);

    const MapPlan& Plan() const { return plan; }
    /// What the rules need to know of the map, for MatchLayout::Read.
    JsonNode Match() const { return document["match"]; }

private:
    JsonNode document;
    MapPlan plan;
};

} // namespace gloomers
