/*
 * Spreads an ad's pictures over a row of sibling cells, adding cells when there are too few, and
 * leaves the drawing in each to the subclass's ShowInCell.
 */
#include "ads/native/AdNativeObject.h"

#include "engine/scene/SceneObject.h"

namespace gloomers::KEVO::Ad::Native {

Transform& AdNativeObject::adBGManager() const {
    return *adBGFitter->GetTransform().Parent();
}

std::vector<AdNativeObject::Part> AdNativeObject::setAdBG(const std::vector<Texture>& textures) {
    std::vector<Part> parts;
    Transform& cells = adBGManager();
    for (int i = 0; i < std::ssize(textures); ++i) {
        // Cells are reused by index: a fourth picture over three cells finds i = 3 and adds one.
        if (i >= cells.ChildCount())
            cellTemplate.Instantiate(adBGFitter->GetTransform().Position(), Quat{1, 0, 0, 0}, &cells);
        SceneObject& cell = cells.GetChild(i).GetObject();
        ShowInCell(cell, textures[i]);
        cell.SetActive(true);
        parts.emplace_back(cell.GetTransform().GetChild(0).GetObject());
    }
    return parts;
}

} // namespace gloomers::KEVO::Ad::Native
