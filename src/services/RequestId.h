#pragma once

#include <string>

namespace gloomers::services {

/// A random UUID in its 36-character form. It does not draw on the World's seeded generator: ids that repeated from
/// launch to launch would be of no use to a network.
std::string NewRequestId();

} // namespace gloomers::services
