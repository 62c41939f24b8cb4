#pragma once

#include <functional>
#include <string>

namespace gloomers {

class Component;

/// Asks for a rewarded ad. `reward` runs once it has been watched, unless `owner` has been destroyed by then.
void ShowRewardedFor(Component& owner, const std::string& placement, std::function<void()> reward);

/// Sends an analytics event whose one parameter is "item_id".
void LogItemEvent(const std::string& eventName, int itemId);

} // namespace gloomers
