#pragma once

namespace gloomers {

/// The notices that something could not be saved, or that the saved progress could not be read: one look, each in its
/// own words.
void RegisterSaveNotice();

} // namespace gloomers
