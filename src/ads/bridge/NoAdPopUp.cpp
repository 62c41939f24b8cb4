/*
 * Works out how far the notice rises before the base class shows it.
 */
#include "ads/bridge/NoAdPopUp.h"

namespace gloomers::KEVO {

void NoAdPopUp::OnEnable() {
    // Computed at each showing, so changes to either factor count: at speed 10, a fade of 2
    // seconds gives a rise of 20 units.
    rise = speed * fade;
    Toast::OnEnable();
}

} // namespace gloomers::KEVO
