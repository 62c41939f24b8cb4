#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace gloomers {

class SceneObject;
class Transform;

/// A recipe for an object tree: a name, and a function that furnishes a fresh root. Cheap to copy; may be empty.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return recipe != nullptr; }
    /// The name that copies get. Empty for an empty template.
    std::string_view Name() const { return recipe ? std::string_view(recipe->name) : std::string_view(); }
    bool operator==(const Template&) const = default;

    /// Builds a copy, then runs its components' first hooks. An empty template throws.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// The same, at a pose in the world.
    SceneObject& Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;

private:
    struct Recipe {
        std::string name;
        Builder builder;
    };

    SceneObject& Furnish(Transform* parent) const;

    std::shared_ptr<const Recipe> recipe;
};

/// The current World's templates by resource path.
namespace Templates {

/// The template is named after the path's last piece. Registering a path again replaces its template.
Template Register(std::string_view path, Template::Builder builder);
/// Empty when there is none.
Template Find(std::string_view path);
/// Throws an AssetError when there is none.
Template Get(std::string_view path);

} // namespace Templates

/// Runs `wiring`, and holds back the first hooks of the objects it makes until it is done, as a template does.
void BuildWhole(const std::function<void()>& wiring);

} // namespace gloomers
