#include "content/Content.h"

#include "content/effects/Effects.h"

namespace gloomers {

void RegisterContent() {
    Effects::RegisterEffects();
}

} // namespace gloomers
