#pragma once

namespace gloomers {

/// The notice that something could not be saved: the no-ad notice's look, in its own words.
void RegisterSaveNotice();

} // namespace gloomers
