#pragma once

namespace gloomers {

/// Thrown by long work that a quit cuts short (World::StopIfQuitting), so that it ends between two of its steps and
/// finishes nothing, a file least of all. It is no std::exception, and no guard of the loop takes it for a failure:
/// each lets it through, up to the program's main, and the World ends on the way as on any quit.
struct Quitting {};

} // namespace gloomers
