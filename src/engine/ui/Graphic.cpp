/*
 * Looks the rectangle up from the object on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace gloomers {

RectTransform& Graphic::GetRect() const {
    return RectTransform::Of(GetObject());
}

} // namespace gloomers
