/*
 * Sets up the screen and canvas that the pointer and layout tests share, with helpers to add
 * objects and read back their edges. Tests place objects in canvas units and measure in pixels, so
 * 200 units come out as 100 pixels.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace gloomers {

/// An empty canvas of 1920 x 1080 on a screen of half that size.
class UiFixture : public WorldFixture {
protected:
    UiFixture() {
        // The size must be set before MakeCanvas, which fits the canvas to the current screen.
        Screen::Current().width = 960;
        Screen::Current().height = 540;
        canvas = MakeCanvas("Canvas");
    }

    static SceneObject& MakeCanvas(std::string name, int sortingOrder = 0) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.AddComponent<CanvasScaler>();
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        // Fitting at once lets a test measure rectangles before its first Step.
        object.GetComponent<Canvas>()->FitToScreen();
        return object;
    }

    /// A white rectangle that takes pointers.
    static SceneObject& Add(SceneObject& parent, std::string name, const Placement& place = Placement::Fill()) {
        SceneObject& child = parent.CreateChild(std::move(name));
        RectTransform::Of(child).SetPlacement(place);
        // Since each added object takes pointers, a child can cover its parent.
        child.AddComponent<Image>().raycastTarget = true;
        return child;
    }

    /// Left, bottom, right and top, in whole pixels.
    static std::vector<int> Pixels(SceneObject& object) {
        const Rect rect = RectTransform::Of(object).ScreenRect();
        // Rounding keeps small float errors out of exact comparisons.
        return {Math::RoundToInt(rect.min.x), Math::RoundToInt(rect.min.y), Math::RoundToInt(rect.max.x),
                Math::RoundToInt(rect.max.y)};
    }

    Ref<SceneObject> canvas;
    UiDriver ui;
};

} // namespace gloomers
