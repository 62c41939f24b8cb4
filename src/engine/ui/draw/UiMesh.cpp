/*
 * Builds flat triangle lists and cuts them along straight lines. A quad goes in as two triangles
 * and the cuts read three vertices at a time, so the list's length must stay a multiple of three.
 * A sector comes from repeated half-plane cuts, each rewriting what the last one left.
 */
#include "engine/ui/draw/UiMesh.h"

#include <array>
#include <cmath>

namespace gloomers {
namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Math::Lerp(a.color, b.color, t), a.edge};
}

} // namespace

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void UiMesh::AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    AddQuad({min, uvMin, color}, {{min.x, max.y}, {uvMin.x, uvMax.y}, color}, {max, uvMax, color},
            {{max.x, min.y}, {uvMax.x, uvMin.y}, color});
}

void UiMesh::KeepSide(Vec2 point, Vec2 normal) {
    std::vector<UiVertex> kept;
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        std::array<UiVertex, 4> corners;
        std::size_t count = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const UiVertex& from = vertices[first + i];
            const UiVertex& to = vertices[first + (i + 1) % 3];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            // A corner exactly on the line counts as behind it.
            if (fromSide > 0)
                corners[count++] = from;
            // The two sides differ here, so the divisor is not zero: from 3 to -1, the cut lies
            // 3/4 of the way along.
            if ((fromSide > 0) != (toSide > 0))
                corners[count++] = Between(from, to, fromSide / (fromSide - toSide));
        }
        // One cut leaves at most four corners, which fan out into two triangles.
        for (std::size_t i = 2; i < count; ++i)
            kept.insert(kept.end(), {corners[0], corners[i - 1], corners[i]});
    }
    vertices = std::move(kept);
}

void UiMesh::KeepSector(Vec2 center, float share) {
    const float angle = share * 2 * Math::Pi;
    // A share of 0.25 gives about (0, 1), which leaves the upper right quarter.
    const Vec2 beforeTheHand{-std::cos(angle), std::sin(angle)};
    if (share <= 0.5f) {
        KeepSide(center, {1, 0});
        KeepSide(center, beforeTheHand);
        return;
    }
    // Past half a turn the sector is not convex, so the left half is cut separately, from a copy
    // taken before this mesh loses it.
    UiMesh leftHalf = *this;
    leftHalf.KeepSide(center, {-1, 0});
    leftHalf.KeepSide(center, beforeTheHand);
    KeepSide(center, {1, 0});
    vertices.insert(vertices.end(), leftHalf.vertices.begin(), leftHalf.vertices.end());
}

} // namespace gloomers
