#include "engine/core/Ref.h"

#include <fmt/core.h>

#include <deque>
#include <string_view>
#include <vector>

namespace gloomers {
namespace {

/// The generation counters. They are reused but never freed, so a Ref may outlive even its World.
struct Counters {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> unused;
};

Counters& TheCounters() {
    static Counters counters;
    return counters;
}

} // namespace

Tracked::Tracked() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) {
        lifetime.counter = &counters.all.emplace_back();
    } else {
        lifetime.counter = counters.unused.back();
        counters.unused.pop_back();
    }
    lifetime.generation = *lifetime.counter;
}

void Tracked::Expire() {
    if (!lifetime.IsAlive())
        return;
    ++*lifetime.counter;
    TheCounters().unused.push_back(lifetime.counter);
}

void detail::ThrowEmptyRef(const char* signature) {
    // The target's type may be incomplete, so its name comes from the signature's tail: "... [T = Name]".
    std::string_view type = signature;
    type = type.substr(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw EmptyRefError(fmt::format("the reference to {} is empty", type));
}

} // namespace gloomers
