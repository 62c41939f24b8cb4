/*
 * Builds the bodies of the whole cast on a bare actor and plays their animations in simulated
 * time, checking poses, clip events, sprite frames and textures. Humans and monsters are driven by
 * animator triggers, gloomers by swapping the controller of one body, and the jumpscare face by
 * its skins. Each loop names the character at hand, so that a failure points to it.
 */
#include "content/characters/Characters.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/base/ConstantString.h"
#include "support/WorldFixture.h"

#include <set>

namespace gloomers {
namespace {

// Ids run from 0 to 11.
constexpr int GloomerCount = 12;

class ContentCharacters : public WorldFixture {
protected:
    SceneObject& actor = SceneObject::Create("Actor");
};

TEST_F(ContentCharacters, EveryHumanRunsAndAimsBothKindsOfGunAhead) {
    for (int number = 1; number <= 7; ++number) {
        const CharacterBody body = BuildHumanBody(actor, fmt::format("Bot{}", number));
        for (const char* trigger : {"Move", "PistolMove", "PistolAtk", "LGMove", "LGAtk"}) {
            SCOPED_TRACE(fmt::format("Bot{} {}", number, trigger));
            body.animator->SetTrigger(trigger);
            // Gives the animator time to reach the state, which bears the same name as its
            // trigger.
            RunFor(0.35);
            EXPECT_EQ(body.animator->StateName(), trigger);
            // The hand must point forward within 30 degrees and lie within 0.4 of a point at chest
            // height ahead of the body, so that a gun held in it aims ahead.
            EXPECT_LT(Math::Angle(body.hand->Forward(), Axis::Forward), 30);
            EXPECT_TRUE(Near(body.hand->Position(), {0, 1.1f, 0.4f}, 0.4f));
        }
    }
}

TEST_F(ContentCharacters, EveryMonsterStrikesEachSecondDiesOnceAndComesBackWhole) {
    for (const std::string_view name : ConstantString::BOT3DNAMES) {
        SCOPED_TRACE(name);
        const CharacterBody body = BuildMonsterBody(actor, name);
        std::vector<std::string> events;
        body.animator->clipEvent.Add([&](const std::string& event) { events.push_back(event); });
        body.animator->SetTrigger("Atk");
        // One strike a second gives two events in 2 s. The 3 s after the death must add a single
        // one, so the clip does not repeat.
        RunFor(2);
        body.animator->SetTrigger("Die");
        RunFor(3);
        EXPECT_THAT(events, testing::ElementsAre("AtkTriggerAnim", "AtkTriggerAnim", "DieTriggerAnim"));

        // Switching the object off and on stands for reuse after a death, which must restore the
        // figure to full scale.
        body.object->SetActive(false);
        body.object->SetActive(true);
        Step();
        EXPECT_TRUE(Near(body.object->GetTransform().Find("Figure")->LocalScale(), Vec3(1), 0.1f));
        // Destroyed before events goes out of scope, since the listener holds a reference to it.
        DestroyImmediate(*body.object);
    }
}

TEST_F(ContentCharacters, EveryGloomerShowsAllFramesOfItsOwnSheet) {
    const CharacterBody body = BuildGloomerBody(actor);
    for (int id = 0; id < GloomerCount; ++id) {
        body.animator->SetController(AnimatorController::Load(fmt::format("animations/gloomers/{}", id)));
        std::set<std::pair<float, float>> cells;
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            // The texture corner identifies the cell on display, and the set keeps each cell once
            // however many frames it stays.
            const Vec2 corner = body.sprite->sprite.TextureUv(Vec2(0));
            cells.emplace(corner.x, corner.y);
        }
        EXPECT_EQ(cells.size(), 6U) << id;
        // The body is reused for each id, so the path shows that the sheet changed along with the
        // controller.
        EXPECT_EQ(body.sprite->sprite.Path(), fmt::format("sprites/gloomers/{}-frames", id));
        EXPECT_TRUE(body.sprite->sprite.GetTexture().Exists()) << id;
    }
}

TEST_F(ContentCharacters, TheJumpscareHasASkinForEveryGloomerAndAFallback) {
    actor.AddComponent<Canvas>();
    SkeletonPlayer& face = BuildJumpscareFace(actor);
    // Goes one past the last id on purpose: 12 has no gloomer and stands for the fallback skin,
    // Bot24.
    for (int id = 0; id <= GloomerCount; ++id) {
        const std::string skin = fmt::format("Bot{}", id < GloomerCount ? id : 24);
        ASSERT_TRUE(face.HasSkin(skin));
        face.SetSkin(skin);
        for (const auto& image : face.GetComponentsInChildren<Image>())
            EXPECT_TRUE(image->sprite.GetTexture().Exists()) << image->sprite.Path();
    }
}

} // namespace
} // namespace gloomers
