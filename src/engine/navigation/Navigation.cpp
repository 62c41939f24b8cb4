/*
 * Walks all registered walkers through the navigation phase while there is a mesh. In each piece
 * of a frame every walker steers first, then close pairs are introduced to each other, and only
 * then does any walker move. Walkers are held as plain pointers, so each must be removed before it
 * is destroyed.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavWalker.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace gloomers {
namespace {

/// Longer frames are walked in pieces, so that corners are not overshot.
constexpr float LongestStep = 0.05f;

} // namespace

Navigation::Navigation(World& world) {
    world.On(Phase::Navigation, [this] {
        // A frame of 0.12 s becomes three steps of 0.04 s; a delta of zero gives no steps, so the
        // division below never sees a zero.
        const int steps = Math::CeilToInt(Time::Delta() / LongestStep);
        for (int step = 0; mesh && step < steps; ++step)
            Update(Time::Delta() / static_cast<float>(steps));
    });
}

Navigation& Navigation::Current() {
    return World::Current().Slot<Navigation>();
}

void Navigation::SetMesh(std::unique_ptr<NavQuery> newMesh) {
    // This destroys the former mesh, so ForgetMesh must not reach into it.
    mesh = std::move(newMesh);
    for (NavWalker* walker : walkers)
        walker->ForgetMesh();
}

void Navigation::Add(NavWalker& walker) {
    walkers.push_back(&walker);
}

void Navigation::Remove(NavWalker& walker) {
    std::erase(walkers, &walker);
}

void Navigation::Update(float seconds) {
    for (NavWalker* walker : walkers)
        walker->Steer(seconds);
    IntroduceNeighbours();
    for (NavWalker* walker : walkers)
        walker->Move(seconds);
}

/// Sorted along x, each walker needs to meet only the few that follow it within range.
void Navigation::IntroduceNeighbours() {
    // The id settles equal x positions, which keeps the order of the pairs repeatable.
    std::ranges::sort(walkers, {}, [](const NavWalker* walker) {
        return std::pair{walker->Position().x, walker->Id()};
    });
    float widest = 0.0f;
    for (const NavWalker* walker : walkers)
        widest = std::max(widest, walker->AwarenessRadius());

    for (auto one = walkers.begin(); one != walkers.end(); ++one) {
        // The widest radius stands in for that of the still unknown partner. At x 3 with radius 1
        // and a widest of 2, the scan ends at the first walker with x of 6 or more.
        const float limit = (*one)->Position().x + (*one)->AwarenessRadius() + widest;
        for (auto two = one + 1; two != walkers.end() && (*two)->Position().x < limit; ++two)
            NavWalker::Avoid(**one, **two);
    }
}

} // namespace gloomers
