/*
 * Builds a new canvas object on each call, with sorting order 10000 so that it draws above
 * canvases of lower order, and hands the caller its scene object.
 */
#include "ads/bridge/TopCanvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gloomers::KEVO {

SceneObject& CreateTopCanvas() {
    constexpr int SortingOrder = 10000;
    SceneObject& object = SceneObject::Create("TopCanvas");
    RectTransform::Of(object);
    object.AddComponent<CanvasScaler>().expand = true;
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = SortingOrder;
    canvas.FitToScreen();
    return object;
}

} // namespace gloomers::KEVO
