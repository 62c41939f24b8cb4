#pragma once

#include "engine/navigation/NavQuery.h"

#include <memory>
#include <vector>

namespace gloomers {

class NavWalker;
class World;

/// The navigation system: it owns the mesh, and moves the enabled agents once a frame.
class Navigation {
public:
    explicit Navigation(World& world);

    static Navigation& Current();

    /// Null while there is no mesh.
    NavQuery* Mesh() const { return mesh.get(); }
    void SetMesh(std::unique_ptr<NavQuery> newMesh);

    void Add(NavWalker& walker);
    void Remove(NavWalker& walker);

private:
    void Update(float seconds);
    void IntroduceNeighbours();

    std::unique_ptr<NavQuery> mesh;
    std::vector<NavWalker*> walkers;
};

} // namespace gloomers
