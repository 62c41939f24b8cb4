/*
 * Builds object trees from named recipes and keeps the current World's templates by path. Both
 * Instantiate overloads run Furnish inside BuildWhole, so the first hooks wait until the whole
 * tree stands. Copies of a template share one recipe that does not change.
 */
#include "engine/scene/Template.h"

#include "engine/core/JsonNode.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <map>

namespace gloomers {
namespace {

// The transparent comparison lets Find look up a string_view without making a string.
struct TemplateRegistry {
    std::map<std::string, Template, std::less<>> byPath;
};

auto& Registered() {
    return World::Current().Slot<TemplateRegistry>().byPath;
}

} // namespace

Template::Template(std::string name, Builder builder)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder)})) {}

SceneObject& Template::Instantiate(Transform* parent) const {
    SceneObject* root = nullptr;
    BuildWhole([&] { root = &Furnish(parent); });
    return *root;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
    SceneObject* root = nullptr;
    BuildWhole([&] {
        root = &Furnish(parent);
        // Set inside the build, so the first hooks already see the final pose.
        root->GetTransform().SetPositionAndRotation(position, rotation);
    });
    return *root;
}

SceneObject& Template::Furnish(Transform* parent) const {
    // Checked before any object is made, so an empty template leaves nothing behind.
    if (!recipe)
        throw EmptyRefError("the template is empty");
    SceneObject& root = parent ? parent->GetObject().CreateChild(recipe->name) : SceneObject::Create(recipe->name);
    recipe->builder(root);
    return root;
}

Template Templates::Register(std::string_view path, Template::Builder builder) {
    // "Props/Crate" gives "Crate". Without a slash, rfind returns npos, and npos + 1 wraps to 0,
    // which keeps the whole path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // Replaces only the entry; templates handed out earlier keep their old recipe.
    return Registered()[std::string(path)] = Template(std::string(name), std::move(builder));
}

Template Templates::Find(std::string_view path) {
    const auto found = Registered().find(path);
    return found == Registered().end() ? Template{} : found->second;
}

Template Templates::Get(std::string_view path) {
    if (Template found = Find(path))
        return found;
    throw AssetError(fmt::format("there is no template \"{}\"", path));
}

void BuildWhole(const std::function<void()>& wiring) {
    World::Current().Objects().Build(wiring);
}

} // namespace gloomers
