/*
 * Moves the main texture of chosen materials. OnStart collects the materials, checks each entry
 * against them and marks the bad ones with NoTexture; OnUpdate skips those and runs Scroll and
 * Flip on the rest, which keep their state in the entry.
 */
#include "match/props/VelkoStudioAnimateTexture.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace gloomers {
namespace {

void Scroll(AnimatedTexture& entry, Material& material) {
    if (entry.speed == Vec2{0})
        return;
    // The sine scales the speed, not the offset, so the texture slows down, stops and runs back.
    const Vec2 speed = entry.speed * (entry.pingPong ? std::sin(Time::Now() * entry.frequency) : 1.0f);
    const float period = entry.isTriplanar ? VelkoStudio::TRIPLANAR_UV_SCALE : 1;
    const Vec2 moved = entry.currentUV + speed * Time::Delta();
    // Wrapping keeps the offset small, so float precision does not fade over a long match. With a
    // period of 1, 1.25 becomes 0.25, and a negative offset stays negative.
    entry.currentUV = {std::fmod(moved.x, period), std::fmod(moved.y, period)};
    material.textureOffset = entry.currentUV;
}

void Flip(AnimatedTexture& entry, Material& material) {
    if (entry.frames.empty() || entry.FPS <= 0)
        return;
    const float frameLength = 1.0f / static_cast<float>(entry.FPS);
    entry.currentFrameTime += Time::Delta();
    // A slow frame can skip pictures: at 10 FPS, 0.25 seconds gives 2 steps and leaves 0.05 for
    // the next update. Below one step, the time just goes on adding up.
    const int steps = Math::TruncateToInt(entry.currentFrameTime / frameLength);
    if (steps <= 0)
        return;
    entry.currentFrame = (entry.currentFrame + steps) % static_cast<int>(entry.frames.size());
    entry.currentFrameTime -= static_cast<float>(steps) * frameLength;
    material.mainTexture = entry.frames[entry.currentFrame];
}

} // namespace

void VelkoStudioAnimateTexture::OnStart() {
    for (const Ref<MeshRenderer>& renderer : GetComponents<MeshRenderer>())
        mats.push_back(renderer->material);

    for (AnimatedTexture& entry : texturesToAnimate) {
        entry.textureID = AnimatedTexture::NoTexture;
        if (entry.matIndex < 0 || entry.matIndex >= std::ssize(mats)) {
            Log::Error("{}: Invalid material index {}", VelkoStudio::NAME, entry.matIndex);
        } else if (!mats[entry.matIndex]) {
            Log::Error("{}: Null material at index {}", VelkoStudio::NAME, entry.matIndex);
        } else {
            entry.isTriplanar = mats[entry.matIndex]->tile > 0;
            entry.textureID = static_cast<int>(entry.texture);
            entry.currentUV = mats[entry.matIndex]->textureOffset;
        }
    }
}

void VelkoStudioAnimateTexture::OnUpdate() {
    for (AnimatedTexture& entry : texturesToAnimate) {
        // Besides choosing the slot, this guards the index below, since only entries that passed
        // the checks in OnStart can match.
        if (entry.textureID != static_cast<int>(VelkoStudioTexture::MainTexture))
            continue;
        Scroll(entry, *mats[entry.matIndex]);
        Flip(entry, *mats[entry.matIndex]);
    }
}

} // namespace gloomers
