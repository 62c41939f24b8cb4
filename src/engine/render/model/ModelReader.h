#pragma once

#include "engine/core/JsonNode.h"
#include "engine/render/Model.h"

#include <string_view>

namespace gloomers {

/// `path` is relative to the assets, with or without ".json".
JsonNode OpenModelFile(std::string_view path);

/// Builds the model that a document describes (docs/models.md). Throws an AssetError that names the field.
Model ReadModel(const JsonNode& file);

} // namespace gloomers
