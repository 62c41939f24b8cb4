#pragma once

namespace gloomers {

class SceneObject;

/// Builds the row of found digits and the chest's lock panel on the HUD's layer for a map's own panels.
void BuildCodeLock(SceneObject& mapLayer);

} // namespace gloomers
