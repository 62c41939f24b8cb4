#pragma once

#include "ads/game/HandleFireBase.h"

#include <string>

namespace gloomers {

/// Sends an analytics event whose one parameter is "item_id".
inline void LogItemEvent(const std::string& eventName, int itemId) {
    HandleFireBase::Instance()->LogEventWithParameterString(eventName, "item_id", std::to_string(itemId));
}

} // namespace gloomers
