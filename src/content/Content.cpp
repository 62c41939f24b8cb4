#include "content/Content.h"

namespace gloomers {

void RegisterContent() {}

} // namespace gloomers
