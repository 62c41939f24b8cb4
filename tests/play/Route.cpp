/*
 * Plans a walk over the navigation mesh and steers a walker along it corner by corner. Heading
 * drops reached corners as it goes, so it must be called with the current position for NeedsJump
 * to look at the right one. Clearance only simulates the walk and leaves the route as it is.
 */
#include "play/Route.h"

#include "engine/navigation/NavMesh.h"

#include <algorithm>

namespace gloomers {
namespace {

constexpr float CornerReach = 0.6f;
constexpr float LookAhead = 16;
constexpr float SampleStep = 2;
constexpr float LeapReach = 2;

// A rise of 1 m over 3 m is a leap, the same rise over 6 m a slope.
bool IsLeap(Vec3 from, Vec3 to) {
    return to.y - from.y > 0.6f && glm::length(Math::Flat(to - from)) < 5;
}

} // namespace

Route::Route(Vec3 from, Vec3 to) {
    NavPath path = NavMesh::CalculatePath(from, to);
    // Read before the corners are moved out of the path.
    length = path.Length();
    corners = std::move(path.corners);
}

Vec3 Route::Heading(Vec3 feet) {
    for (; next < corners.size(); ++next) {
        // A new plan leads back to a leap's start, which would keep the walker from ever taking it.
        const bool leaps = next + 1 < corners.size() && IsLeap(corners[next], corners[next + 1]);
        if (glm::length(Math::Flat(corners[next] - feet)) >= (leaps ? LeapReach : CornerReach))
            break;
    }
    return next < corners.size() ? Math::Normalized(Math::Flat(corners[next] - feet)) : Vec3{};
}

bool Route::NeedsJump(Vec3 feet) const {
    return next < corners.size() && IsLeap(feet, corners[next]);
}

float Route::Clearance(std::span<const Vec3> chasers, float speedRatio) const {
    float least = Math::Infinity;
    // Without a path there is nothing to cut off, so the answer is infinity, as it is without
    // chasers.
    if (corners.empty())
        return least;
    Vec3 walker = corners.front();
    std::size_t corner = 0;
    for (int step = 1; static_cast<float>(step) * SampleStep <= LookAhead; ++step) {
        // With 2 m to go and a corner 0.5 m away, 1.5 m are left for the next stretch. Past the
        // last corner the walker stands still while the chasers still gain.
        for (float left = SampleStep; left > 0 && corner < corners.size();) {
            const float toCorner = glm::distance(walker, corners[corner]);
            walker = Math::MoveTowards(walker, corners[corner], left);
            corner += toCorner <= left ? 1 : 0;
            left -= toCorner;
        }
        // At step 3 and a ratio of 1.5 a chaser has covered 9 m, so a route of 11 m leaves 2.
        // Below zero it gets there first. Each step plans one path per chaser.
        for (const Vec3& chaser : chasers)
            least =
                std::min(least, Route(chaser, walker).Length() - static_cast<float>(step) * SampleStep * speedRatio);
    }
    return least;
}

} // namespace gloomers
