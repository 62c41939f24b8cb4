/*
 * Starts tweens that lead from a value's present state to a target. The start is read once, at the
 * call, and a callback writes each step back: colours, alpha and fill straight to their fields,
 * position and size through the rectangle's setters. The callbacks hold the object by reference,
 * so none may run once it is gone; Tweens::Value is given the same object as its first argument.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gloomers::UiTweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Tweens::Value(group, group.alpha, alpha, seconds, [&group](float value) { group.alpha = value; });
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Tweens::Value(graphic, graphic.color.a, alpha, seconds,
                         [&graphic](float value) { graphic.color.a = value; });
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Tweens::Value(graphic, graphic.color, color, seconds, [&graphic](Color value) { graphic.color = value; });
}

Tween Fill(Image& image, float amount, float seconds) {
    return Tweens::Value(image, image.fillAmount, amount, seconds, [&image](float value) { image.fillAmount = value; });
}

Tween AnchoredPosition(RectTransform& rect, Vec2 position, float seconds) {
    return Tweens::Value(rect, rect.AnchoredPosition(), position, seconds,
                         [&rect](Vec2 value) { rect.SetAnchoredPosition(value); });
}

Tween SizeDelta(RectTransform& rect, Vec2 size, float seconds) {
    return Tweens::Value(rect, rect.SizeDelta(), size, seconds, [&rect](Vec2 value) { rect.SetSizeDelta(value); });
}

} // namespace gloomers::UiTweens
