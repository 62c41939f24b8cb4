/*
 * Paints scraps of paper that tumble down over a rectangle again and again. OnUpdate adds up
 * unscaled time, so they keep falling while the game is paused, and Paint works out the whole
 * picture from that age. Nothing is stored for a single scrap.
 */
#include "content/ui/Confetti.h"

#include "content/ui/Palette.h"
#include "engine/core/RandomGenerator.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Painter.h"

#include <array>
#include <cmath>

namespace gloomers {
namespace {

constexpr int ScrapCount = 110;
constexpr Vec2 ScrapHalfSize{13, 8};
constexpr float Sway = 36;
constexpr std::array ScrapColors{Palette::Yellow, Palette::Red,    Palette::Green,
                                 Palette::Blue,   Palette::Purple, Palette::Cream};

} // namespace

void Confetti::OnUpdate() {
    age += Time::UnscaledDelta();
}

void Confetti::Paint(Painter& painter, const RectTransform& rect) {
    // Widened by the sway, so scraps enter and leave outside the rectangle.
    const Rect area{rect.LocalRect().min - Sway, rect.LocalRect().max + Sway};
    // The same numbers in every frame: each scrap's place is a function of the time alone.
    RandomGenerator random(1);
    UiMesh mesh;
    for (int scrap = 0; scrap < ScrapCount; ++scrap) {
        const float across = random.Value();
        const float lateness = random.Value();
        // Counted in heights of the area. At a speed of 0.25 and a lateness of 0.5, a scrap
        // appears after 2 seconds and starts over after 6.
        const float fallen = age * random.Range(0.2f, 0.4f) - lateness;
        const float turn = age * random.Range(2.0f, 6.0f) + lateness * 2 * Math::Pi;
        // Skipped after all four numbers are drawn, or the later scraps would change places.
        if (fallen < 0)
            continue;
        const Vec2 center{Math::Lerp(area.min.x, area.max.x, across) + std::sin(turn / 2) * Sway,
                          Math::Lerp(area.max.y, area.min.y, Math::Repeat(fallen, 1))};
        const Vec2 along = Vec2(std::cos(turn), std::sin(turn)) * ScrapHalfSize.x;
        const Vec2 side = Vec2(-std::sin(turn), std::cos(turn)) * ScrapHalfSize.y * std::cos(turn * 1.7f);
        const Color paint = ScrapColors[scrap % ScrapColors.size()] * color;
        mesh.AddQuad({center - along - side, {}, paint}, {center - along + side, {}, paint},
                     {center + along + side, {}, paint}, {center + along - side, {}, paint});
    }
    painter.DrawMesh(mesh, {});
}

} // namespace gloomers
