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
    Unread    ///< A save file could not be read in this run, so nothing is written over it until the next start.
};

/// What the player is told of a failure of that cause to store `file`: for a file held in this run, that the progress
/// could not be read.
Reason ReasonFor(std::string_view file, Storage::Cause cause);

/// The template that draws the notice for that reason. Each copy is named "SaveFailed".
std::string TemplateName(Reason reason);

/// Shows the notice from the start, in place of any other. More calls in the same frame show the first one.
void Show(Reason reason);

} // namespace gloomers::SaveNotice
