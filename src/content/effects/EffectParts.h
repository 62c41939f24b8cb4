#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

/// What the effect builders share.
namespace gloomers::Effects {

/// One of the pictures in sprites/effects.
inline Texture Picture(std::string_view name) {
    return Texture("sprites/effects/" + std::string(name));
}

/// Adds a particle system on a new child, whose forward axis is `direction`.
inline ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings,
                                    Vec3 direction = Axis::Forward) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalRotation(Math::FromToRotation(Axis::Forward, direction));
    return object.AddComponent<ParticleSystem>(std::move(settings));
}

/// A colour that holds for most of a particle's life, and then fades.
inline std::vector<Color> Fading(Color color) {
    return {color, color, color.WithAlpha(0)};
}

/// One picture that stays with its emitter and grows while it fades.
inline ParticleSettings Pop(std::string_view picture, Color color, float size, float growth, float seconds) {
    return {.texture = Picture(picture),
            .burst = 1,
            .worldSpace = false,
            .lifetime = {seconds, seconds},
            .size = {size * 0.85f, size},
            .growth = growth,
            .colors = Fading(color)};
}

/// Streaks that fly apart and fall.
inline ParticleSettings Sparks(Color color, int count, float speed, float size) {
    return {.texture = Picture("streak"),
            .alignment = ParticleAlignment::Velocity,
            .stretch = 0.035f,
            .burst = count,
            .lifetime = {0.18f, 0.4f},
            .speed = {speed / 2, speed},
            .size = {size * 0.6f, size},
            .growth = 0.3f,
            .acceleration = {0, -12, 0},
            .drag = 2,
            .colors = {Colors::White, color, color}};
}

/// Clouds that billow out to about `reach` metres, and rise.
inline ParticleSettings Puffs(std::vector<Color> colors, int count, float reach, float seconds) {
    const float drag = 4 / seconds;
    return {.texture = Picture("puff"),
            .burst = count,
            .radius = reach * 0.15f,
            .lifetime = {seconds * 0.6f, seconds},
            .speed = {reach * drag * 0.25f, reach * drag * 0.65f},
            .size = {reach * 0.35f, reach * 0.55f},
            .growth = 1.9f,
            .spin = {-60, 60},
            .acceleration = {0, reach * 2, 0},
            .drag = drag,
            .colors = std::move(colors)};
}

} // namespace gloomers::Effects
