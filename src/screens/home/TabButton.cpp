/*
 * Selecting a tab walks its parent's children and sets the state, colour and page of each tab
 * there, itself included.
 */
#include "screens/home/TabButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Showing.h"
#include "engine/ui/Image.h"

namespace gloomers {

void TabButton::Select() {
    for (const Transform* sibling : GetTransform().Parent()->Children()) {
        // Siblings without a TabButton are passed over.
        if (const Ref<TabButton> tab = sibling->GetComponent<TabButton>()) {
            tab->selected = tab == this;
            tab->face->color = tab->selected ? tab->selectedColor : tab->restingColor;
            ShowIfSet(tab->page, tab->selected);
        }
    }
}

} // namespace gloomers
