#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/CacheFiles.h"
#include "fuzz/FuzzWorld.h"
#include "support/CacheDamage.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// A floor with a block on it and a link up onto the block: the seed's tile is this map's.
void BuildMap() {
    using namespace gloomers;
    const auto box = [](Vec3 centre, Vec3 size) {
        SceneObject& object = SceneObject::Create("Box");
        object.GetTransform().SetPosition(centre);
        object.AddComponent<BoxCollider>().size = size;
    };
    box({0, -0.5f, 0}, {20, 1, 20});
    box({4, 1, 0}, {5, 2, 5});
    SceneObject& link = SceneObject::Create("Link");
    link.GetTransform().SetPosition({-6, 0, 0});
    NavLink& ends = link.AddComponent<NavLink>();
    ends.end = {-3, 2, 0};
    ends.bidirectional = true;
}

fs::path NavigationFile(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string().starts_with("navigation-"))
            return entry.path();
    return {};
}

} // namespace

/// Whatever a navigation cache file holds, under a check made right for it, the map gets a mesh that can be searched,
/// and walkers are sent over it, with no fault.
///
/// The input is the tile behind the file's header; the seeds are tiles that the bake made of this map.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    FuzzWorld game;
    BuildMap();
    // The file's name and header depend only on the map and the program: the first bake finds them.
    static fs::path name;
    static std::string header;
    static std::string sound;
    if (name.empty()) {
        NavMesh::Bake();
        const fs::path baked = NavigationFile(CacheFiles::Folder());
        name = baked.filename();
        header = ReadBytes(baked).substr(0, CacheHeaderSize);
        sound = PayloadOf(baked);
    }
    const fs::path file = CacheFiles::Folder() / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << header;
    const std::string_view input = AsText(data, size);
    Reseal(file, input);

    NavBakeSettings settings;
    settings.seeds = {{-8, 0, -8}, {4, 2, 0}};
    NavMesh::Bake(settings);
    const std::string kept = PayloadOf(file);
    Require(kept == input || kept == sound, "a refused file is replaced by a sound one");
    for (const Vec3& goal : {Vec3(4, 2, 0), Vec3(8, 0, 8), Vec3(-8, 0, 8)})
        NavMesh::CalculatePath({-8, 0, -8}, goal);
    for (float x = -9; x <= 9; x += 3)
        NavMesh::SamplePosition({x, 3, x / 2}, 4);
    return 0;
}
