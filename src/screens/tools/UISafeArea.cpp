/*
 * Divides the safe area's corners by the screen size, because anchors are shares of the parent
 * from 0 to 1.
 */
#include "screens/tools/UISafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace gloomers {

void UISafeArea::OnCreate() {
    const Rect safeArea = Screen::SafeArea();
    RectTransform::Of(GetObject()).SetAnchors(safeArea.min / Screen::Size(), safeArea.max / Screen::Size());
}

} // namespace gloomers
