#pragma once

#include <string>
#include <string_view>

/// The text of the JSON save files. `Record` is `PlayerSaveData` or one of the wrappers of SaveRecords.h.
namespace gloomers::SaveFormat {

/// Compact, with the members in their fixed order.
template <class Record>
std::string Write(Record record);

/// Unknown members are passed over and most missing ones keep their defaults. Throws an AssetError, which names
/// `fileName` and the field, when the text is not such a record.
template <class Record>
Record Read(std::string_view text, std::string_view fileName);

} // namespace gloomers::SaveFormat
