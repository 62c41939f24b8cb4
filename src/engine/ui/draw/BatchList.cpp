/*
 * Collects triangles in batches that share shading, texture and clip, reusing the memory of
 * earlier frames.
 */
#include "engine/ui/draw/BatchList.h"

#include <algorithm>

namespace gloomers {

void BatchList::Add(const Kind& kind, std::span<const BatchVertex> triangles) {
    // Starts inside out, so that the first vertex sets both corners and an empty span is dropped
    // as empty.
    Rect bounds{Vec2(Math::Infinity), Vec2(-Math::Infinity)};
    for (const BatchVertex& vertex : triangles)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    bounds = bounds.Intersection(kind.clip);
    if (bounds.IsEmpty())
        return;
    Batch& batch = BatchFor(kind, bounds);
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
    batch.covered.push_back(bounds);
}

BatchList::Batch& BatchList::BatchFor(const Kind& kind, const Rect& bounds) {
    // Searches from the newest batch back. With A, B, A, the second A joins the first unless it
    // overlaps B, which must stay beneath it.
    for (std::size_t index = used; index-- > 0;) {
        Batch& batch = batches[index];
        if (batch.kind == kind)
            return batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(bounds); }))
            break;
    }
    if (used == batches.size())
        batches.emplace_back();
    Batch& fresh = batches[used++];
    fresh.kind = kind;
    fresh.vertices.clear();
    fresh.covered.clear();
    return fresh;
}

} // namespace gloomers
