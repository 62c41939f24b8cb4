#pragma once

#include "engine/storage/Storage.h"

#include <string>
#include <string_view>

/// The short notice that something the player did could not be saved, or that the saved progress could not be read,
/// over whatever screen is up.
namespace gloomers::SaveNotice {

/// What the notice tells, each in its own words.
enum class Reason {
    NoSpace,  ///< The disk is full.
    ReadOnly, ///< The data folder takes no writes.
    Failure,  ///< Any other failure of a write.
    Held,     ///< A write of a file that could not be read in this run, which is kept as it is until the next start.
    Unread    ///< A save file could not be read in this run.
};

/// What the player is told of a failure of that cause to store `file`.
Reason ReasonFor(std::string_view file, Storage::Cause cause);

/// The template that draws the notice for that reason. Each copy is named "SaveFailed".
std::string TemplateName(Reason reason);

/// Shows the notice from the start, in place of any other. More calls in the same frame show the first one.
void Show(Reason reason);

} // namespace gloomers::SaveNotice
