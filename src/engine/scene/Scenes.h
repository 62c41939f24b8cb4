#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

enum class LoadMode { Replace, Additive };

/// A load or unload under way. Wait for it with `co_await Until{[operation] { return operation->isDone; }}`.
struct SceneOperation {
    /// While false, a load waits at progress 0.9.
    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// The scenes that a World knows and those it has loaded. Loads and unloads happen at the end of a frame, in the order
/// asked for. An unknown scene is logged, changes nothing and gives an operation that is done.
class Scenes {
public:
    using Operation = std::shared_ptr<SceneOperation>;

    static Scenes& Current();

    /// Build indices follow the order of registration.
    void Register(std::string name, std::function<void()> builder);
    std::vector<std::string> Names() const;
    /// -1 for an unknown name.
    int IndexOf(std::string_view name) const;
    /// Empty for an unknown index.
    std::string NameOf(int buildIndex) const;

    Operation Load(std::string_view name, LoadMode mode = LoadMode::Replace);
    Operation Load(int buildIndex, LoadMode mode = LoadMode::Replace);
    /// Takes at least one more frame than Load, and can be held back.
    Operation LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
    Operation LoadAsync(int buildIndex, LoadMode mode = LoadMode::Replace);
    Operation Unload(std::string_view name);
    Operation Unload(int buildIndex);
    /// Loads inside the call, and passes on what the builder throws. For start-up and tests: never from a hook.
    void LoadNow(std::string_view name, LoadMode mode = LoadMode::Replace);

    bool IsLoaded(std::string_view name) const;
    /// The scene that new root objects join: the one being built, else the oldest one loaded.
    SceneId ActiveId() const;
    /// -1 and empty while no scene is loaded.
    int ActiveIndex() const;
    std::string ActiveName() const { return NameOf(ActiveIndex()); }
    /// True while a scene's objects are being destroyed.
    bool IsUnloading() const { return unloading; }

    /// Carries out what is due. The World calls this at the end of each frame.
    void RunPending();

    /// Raised with the scene's name, after its components' OnCreate and OnEnable.
    Event<const std::string&> loaded;

private:
    struct Known {
        std::string name;
        std::function<void()> builder;
    };
    struct Loaded {
        SceneId id;
        int buildIndex;
    };
    struct Request {
        int buildIndex;
        std::optional<LoadMode> mode; ///< None for an unload.
        int framesToWait;
        Operation operation;
    };

    /// Holds the objects made while no scene is loaded.
    static constexpr Loaded limbo{SceneId{1}, -1};

    int Require(std::string_view name) const;
    int Require(int buildIndex) const;
    Operation Enqueue(int buildIndex, std::optional<LoadMode> mode, int framesToWait);
    Loaded Active() const;
    void Build(int buildIndex, LoadMode mode);
    void TearDown(const std::function<bool(const Loaded&)>& matches);

    std::vector<Known> known;
    std::vector<Loaded> open;
    std::vector<Request> requests;
    std::optional<Loaded> building;
    int lastId = static_cast<int>(limbo.id);
    bool unloading = false;
};

} // namespace gloomers
