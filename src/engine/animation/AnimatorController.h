#pragma once

#include <memory>
#include <string_view>

namespace gloomers {

class JsonNode;
struct AnimationSet;

/// A cheap handle to clips and the state machine over them (docs/animation.md). The default one is empty.
class AnimatorController {
public:
    AnimatorController() = default;

    /// `path` is relative to the assets and has no extension: "animations/Human", or a model that holds clips. Read
    /// once for each World. Throws an error that names the file and the field.
    static AnimatorController Load(std::string_view path);
    static AnimatorController Read(const JsonNode& json);

    const AnimationSet& Set() const { return *set; }
    explicit operator bool() const { return set != nullptr; }
    bool operator==(const AnimatorController&) const = default;

private:
    std::shared_ptr<const AnimationSet> set;
};

} // namespace gloomers
