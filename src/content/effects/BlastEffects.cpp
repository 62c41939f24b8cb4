/*
 * Builds the bursts for a body hit, a death, confetti and an explosion, plus the longer black
 * hole. Each Add function makes one child of the parent, hangs particle systems below it and
 * returns that child. The local helpers start from the presets in EffectParts.h, and a builder
 * changes single settings before AddParticles takes them by value; a later change to the settings
 * would not reach the system.
 */
#include "content/effects/EffectParts.h"
#include "content/effects/Effects.h"
#include "engine/scene/Time.h"

namespace gloomers::Effects {
namespace {

constexpr Color Goo = Color::Hex(0xA6F23A);
constexpr Color Gold = Color::Hex(0xFFD93A);

/// Scales its object up from nothing when it is shown, and back down as its time ends.
class OpenAndClose : public Component {
public:
    explicit OpenAndClose(float seconds) : seconds(seconds) {}

    // Resetting the age lets the effect replay each time it is shown, and applying it at once sets
    // the scale before the first update.
    void OnEnable() override {
        age = 0;
        Apply();
    }

    void OnUpdate() override {
        age += Time::Delta();
        Apply();
    }

private:
    // One ramp serves both ends, driven by the smaller of the time gone and the time left. With
    // 5.45 seconds, ages 0.2 and 5.25 both give 0.2 / 0.4 = 0.5. A total under 0.8 seconds never
    // opens fully: 0.6 peaks at 0.3 / 0.4 = 0.75.
    void Apply() {
        constexpr float RampSeconds = 0.4f;
        const float open = Math::SmoothStep(0.01f, 1, std::min(age, seconds - age) / RampSeconds);
        GetTransform().SetLocalScale(Vec3(open * (1 + 0.04f * std::sin(age * 11))));
    }

    float seconds;
    float age = 0;
};

/// Bits that are thrown up, tumble and fall.
ParticleSettings Scatter(Texture picture, Color color, int count, float speed, float size) {
    return {.texture = std::move(picture),
            .burst = count,
            .radius = 0.2f,
            .lifetime = {0.45f, 0.8f},
            .speed = {speed * 0.4f, speed},
            .size = {size * 0.5f, size},
            .growth = 0.4f,
            .spin = {-400, 400},
            .acceleration = {0, -12, 0},
            .drag = 1.5f,
            .colors = {color}};
}

/// Puffs that shrink away. As cutouts they hide each other, where large clear ones would all have to be drawn.
ParticleSettings SolidPuffs(std::vector<Color> colors, int count, float reach, float seconds) {
    ParticleSettings puffs = Puffs(std::move(colors), count, reach, seconds);
    puffs.blend = Blend::Cutout;
    puffs.shrink = 0.5f;
    return puffs;
}

// Turns Pop's fading picture into one that holds its colour to the end and spins at a fixed rate:
// the spin range has equal ends, and a single colour replaces the fade.
ParticleSettings Whirl(std::string_view picture, float size, float spin, float seconds) {
    ParticleSettings whirl = Pop(picture, Colors::White, size, 1, seconds);
    whirl.spin = {spin, spin};
    whirl.colors = {Colors::White};
    return whirl;
}

} // namespace

Ref<SceneObject> AddBodyHit(Ref<SceneObject> parent) {
    SceneObject& hit = parent->CreateChild("BodyHit");
    AddParticles(hit, "Splat", Pop("burst", Goo, 0.6f, 2, 0.14f));
    AddParticles(hit, "Drops", Scatter(Picture("dot"), Goo, 8, 7, 0.24f));
    AddParticles(hit, "Stars", Scatter(Picture("star"), Gold, 2, 6, 0.4f));
    return hit;
}

Ref<SceneObject> AddDeathPuff(Ref<SceneObject> parent) {
    SceneObject& puff = parent->CreateChild("DeathPuff");
    AddParticles(puff, "Cloud", SolidPuffs({Color::Hex(0xF3EBFF)}, 8, 1.7f, 0.7f));
    AddParticles(puff, "Stars", Scatter(Picture("star"), Gold, 7, 10, 0.6f));
    return puff;
}

Ref<SceneObject> AddConfetti(Ref<SceneObject> parent) {
    SceneObject& confetti = parent->CreateChild("Confetti");
    // A colour list runs over each particle's life, so four colours side by side need four
    // systems, 56 pieces in all.
    for (const std::uint32_t rgb : {0xFF4F7Bu, 0xFFD93Au, 0x35C9FFu, 0x7BE04Au}) {
        ParticleSettings paper = Scatter({}, Color::Hex(rgb), 14, 12, 0.2f);
        paper.shape = EmitterShape::Cone;
        paper.coneAngle = 40;
        // Longer life, half the fall and more drag than Scatter gives let the pieces float, yet
        // 1.8 seconds still ends within BurstSeconds.
        paper.lifetime = {1.1f, 1.8f};
        paper.acceleration = {0, -6, 0};
        paper.drag = 2.5f;
        AddParticles(confetti, "Paper", paper, Axis::Up);
    }
    return confetti;
}

Ref<SceneObject> AddExplosion(Ref<SceneObject> parent, float radius) {
    SceneObject& blast = parent->CreateChild("Explosion", {0, radius * 0.1f, 0});
    ParticleSettings wave = Pop("ring", Color::Hex(0xFFF3C4, 0.8f), radius * 0.6f, 8, 0.35f);
    wave.alignment = ParticleAlignment::Ground;
    AddParticles(blast, "Wave", wave);

    ParticleSettings fire = SolidPuffs({Colors::White, Colors::White, Color::Hex(0xE8785A)}, 12, radius, 0.75f);
    fire.texture = Picture("fireball");
    // Replaces the sizes Puffs derived from its reach, which would be 1.75 to 2.75 m at radius 5,
    // with 1.1 to 2.25 m.
    fire.size = {radius * 0.22f, radius * 0.45f};
    AddParticles(blast, "Fire", fire);
    const Color soot = Color::Hex(0x7A7488);
    ParticleSettings smoke = SolidPuffs({Color::Hex(0xB8452E), soot, soot, soot}, 7, radius, 1.4f);
    smoke.size = {radius * 0.15f, radius * 0.3f};
    smoke.growth = 2.6f;
    AddParticles(blast, "Smoke", smoke);
    AddParticles(blast, "Flash", Pop("flash", Colors::White, radius, 2.2f, 0.16f));

    ParticleSettings sparks = Sparks(Gold, 22, radius * 7, radius * 0.06f);
    sparks.lifetime = {0.4f, 0.9f};
    AddParticles(blast, "Sparks", sparks);
    return blast;
}

Ref<SceneObject> AddBlackHole(Ref<SceneObject> parent, float seconds) {
    SceneObject& hole = parent->CreateChild("BlackHole");
    // On the root, so that floor and core open and close together. The same `seconds` sets the
    // life of each whirl and the span of the infall, so all of them end with the closing.
    hole.AddComponent<OpenAndClose>(seconds);
    ParticleSettings floor = Whirl("swirl", 12, 120, seconds);
    floor.alignment = ParticleAlignment::Ground;
    floor.colors = {Colors::White.WithAlpha(0.55f)};
    AddParticles(hole, "Floor", floor).GetTransform().SetLocalPosition({0, 0.1f, 0});

    SceneObject& core = hole.CreateChild("Core", {0, 4.5f, 0});
    AddParticles(core, "Swirl", Whirl("swirl", 10, 260, seconds));
    const Color violet = Color::Hex(0xE9B8FF);
    // Negative speeds send the streaks inwards from the shell. In 0.5 seconds they cover 7.5 to
    // 8.5 m of the 10 m radius, and so vanish 1.5 to 2.5 m from the centre, around the rim of the
    // void picture.
    AddParticles(core, "Infall",
                 {.texture = Picture("streak"),
                  .alignment = ParticleAlignment::Velocity,
                  .stretch = 0.08f,
                  .rate = 55,
                  .duration = seconds,
                  .worldSpace = false,
                  .shape = EmitterShape::Shell,
                  .radius = 10,
                  .lifetime = {0.5f, 0.5f},
                  .speed = {-17, -15},
                  .size = {0.1f, 0.2f},
                  .colors = {violet.WithAlpha(0), violet, Colors::White}});
    AddParticles(core, "Void", Whirl("void", 4.4f, 0, seconds));
    return hole;
}

} // namespace gloomers::Effects
