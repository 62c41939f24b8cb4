#pragma once

#include <functional>
#include <string>

namespace gloomers {

class Component;

/// Shows a rewarded advertisement. `reward` runs once it has been watched, unless `owner` is gone by then.
void OfferForAd(const Component& owner, const std::string& placement, std::function<void()> reward);

} // namespace gloomers
