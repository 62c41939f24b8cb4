/*
 * Keeps the lists of enabled components that drawing reads, and advances the particle systems in
 * the world's layout phase. The lists hold bare pointers and own nothing, so every OnEnable needs
 * its OnDisable before the component dies.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Environment.h"
#include "engine/render/HeldView.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace gloomers {

RenderScene::RenderScene(World& world) {
    world.On(Phase::Layout, [this] {
        const float seconds = Time::Delta();
        // Advance must not enable or disable a particle system: that would change this vector in
        // the middle of the loop.
        for (ParticleSystem* system : particleSystems)
            system->Advance(seconds);
    });
}

RenderScene& RenderScene::Get() {
    return World::Current().Slot<RenderScene>();
}

// The components that do nothing but list themselves.

void Renderable::OnEnable() {
    RenderScene::Get().renderables.push_back(this);
}

void Renderable::OnDisable() {
    // Erasing closes the gap and keeps the others in order, which for volumes is the order of
    // blending.
    std::erase(RenderScene::Get().renderables, this);
}

void Light::OnEnable() {
    RenderScene::Get().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderScene::Get().lights, this);
}

void Environment::OnEnable() {
    RenderScene::Get().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(RenderScene::Get().environments, this);
}

void HeldView::OnEnable() {
    RenderScene::Get().heldViews.push_back(this);
}

void HeldView::OnDisable() {
    std::erase(RenderScene::Get().heldViews, this);
}

void PostProcessVolume::OnEnable() {
    RenderScene::Get().volumes.push_back(this);
}

void PostProcessVolume::OnDisable() {
    std::erase(RenderScene::Get().volumes, this);
}

} // namespace gloomers
