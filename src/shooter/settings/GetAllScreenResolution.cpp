/*
 * Lists the screen's resolutions as text and hands the same list and selection to whichever of the
 * two controls is present. An option's position is its index in GetResolutions, which is the
 * number SetDisplayResolution takes.
 */
#include "shooter/settings/GetAllScreenResolution.h"

#include "engine/ui/Dropdown.h"
#include "shooter/hud/CarouselSelector.h"
#include "shooter/util/ExtensionMethods.h"
#include "shooter/util/FerroxUtility.h"

namespace gloomers::Ferrox {

void GetAllScreenResolution::RegenrateList() {
    std::vector<std::string> options;
    int current = 0;
    for (const Resolution& resolution : FerroxUtility::GetResolutions()) {
        // The size of the list so far is this entry's index. Refresh rate isn't compared, so among
        // entries of equal size the last wins; with no match the first option stays selected.
        if (resolution.width == Screen::Width() && resolution.height == Screen::Height())
            current = static_cast<int>(options.size());
        options.push_back(GetDetails(resolution));
    }
    if (const auto dropdown = GetComponent<Dropdown>()) {
        dropdown->options = options;
        dropdown->SetValueWithoutNotify(current);
    }
    if (const auto carousel = GetComponent<UI::CarouselSelector>()) {
        carousel->options = options;
        carousel->value = current;
    }
}

} // namespace gloomers::Ferrox
