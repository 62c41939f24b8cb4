/*
 * Builds the bots and stocks a pool with a template for each, and registers the models of the guns
 * they carry. Each build function makes a body first, then has AddBot attach the shared parts:
 * stats, body physics, navigation, attack, state machine and feedback. Only then does it add what
 * sets its own sort apart, since those steps use the components that AddBot has put on the root.
 * The numbers come from the BotTraits constants, so bots of one sort differ in speed, reach or
 * size without code of their own.
 */
#include "content/characters/Characters.h"
#include "content/effects/Effects.h"
#include "content/hud/Hud.h"
#include "content/match/Fittings.h"
#include "content/match/MatchTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Pool.h"
#include "match/actors/CharacterStats.h"
#include "match/actors/GameLayers.h"
#include "match/actors/PickUpItem.h"
#include "match/base/ConstantString.h"
#include "match/bots/BaseBot.h"
#include "match/bots/BehindCam.h"
#include "match/bots/BotAtkController.h"
#include "match/bots/BotFeedback.h"
#include "match/bots/BotGroundDetector.h"
#include "match/bots/BotPatrollingController.h"
#include "match/bots/BotStateMachine.h"
#include "match/bots/BotTriggerAnim.h"
#include "match/bots/ContactAttacks.h"
#include "match/bots/Straggler.h"
#include "match/data/DataManager.h"

#include <array>
#include <utility>

namespace gloomers {
namespace {

/// What sets one kind of bot apart. Lengths are in metres, and the player walks 9 a second.
struct BotTraits {
    float speed;
    float detectRange;
    float reach;  ///< Middle to middle. A gloomer's is too short to cross a wall that is 1 thick.
    float period; ///< Seconds between attacks; a 3D monster's clip sets its own.
    float damage; ///< A human's comes with its gun, and a flat gloomer's with its skin.
    float radius; ///< Of what shots can hit.
    float height;
};

constexpr BotTraits HumanTraits{9.5f, 30, 13, 1, 0, 0.5f, 2};
/// The humans whom a player hunts as a gloomer. They never miss, so they are slow to shoot; and they are
/// short-sighted, so they arm themselves one by one and do not all come running at once.
constexpr BotTraits PreyTraits{9.5f, 12, 11, 1.8f, 0, 0.5f, 2};
// At 8.5 a second a gloomer is a little slower than the player, where a human at 9.5 is a little
// faster.
constexpr BotTraits GloomerTraits{8.5f, 22, 2.25f, 0.5f, 0, 1.35f, 3.2f};

/// In the order of `BOT3DNAMES`, which is that of the waves.
constexpr std::array<BotTraits, 5> MonsterTraits{{
    {6.0f, 40, 3, 0, 6, 1.1f, 3},
    {7.0f, 40, 3, 0, 8, 1.1f, 3},
    {8.0f, 40, 3, 0, 8, 1.1f, 3},
    {7.5f, 40, 3, 0, 10, 1.1f, 3},
    {7.0f, 40, 4, 0, 15, 1.1f, 3},
}};

constexpr float VoiceRange = 48;

// Gives the root its tag, layer, hit shape and stats. AddBot calls it first, because the bot and
// its feedback both refer to the stats.
CharacterStats& AddStats(SceneObject& root, CharacterType type, const BotTraits& traits) {
    const bool human = type == CharacterType::AIHuman;
    root.SetTag(human ? ConstantString::HUMAN_TAG : ConstantString::MONSTER_TAG);
    root.SetLayer(human ? GameLayers::Human : GameLayers::Monster);

    // A trigger, so that bots never wedge the player in.
    auto& shape = root.AddComponent<CapsuleCollider>();
    shape.isTrigger = true;
    shape.radius = traits.radius;
    shape.height = traits.height;
    // Raised by half the height so that the capsule stands on the root's origin: a height of 3.2
    // puts the centre at 1.6.
    shape.center = Axis::Up * (traits.height / 2);

    auto& stats = root.AddComponent<CharacterStats>();
    stats.type = type;
    stats.opponentTag = human ? ConstantString::MONSTER_TAG : ConstantString::HUMAN_TAG;
    stats.detectRange = traits.detectRange;
    stats.Damage = traits.damage;
    stats.botPatrollingController = root.AddComponent<BotPatrollingController>();
    if (!human) {
        // Placed from the capsule's centre, so the shape must be sized before this.
        stats.bloodFx = root.CreateChild("Blood", shape.center + Axis::Forward * 0.4f);
        stats.SoundFxBotAudio = Fittings::AddSound(root, {}, VoiceRange);
    }
    return stats;
}

/// What the bot falls with, when it jumps, drops from the sky or is let go by a black hole.
void AddFallingGear(BotStateMachine& machine) {
    SceneObject& box = machine.GetObject().CreateChild("PhysicsBox", {0, 1, 0});
    box.SetLayer(GameLayers::Projectile);
    machine.phyBoxCollider = box.AddComponent<BoxCollider>();
    // Two high and centred at 1, so its underside is level with the root's origin.
    machine.phyBoxCollider->size = {1.3f, 2, 1.3f};
    // Off until the bot falls; until then the trigger capsule is its shape and the agent moves it.
    machine.phyBoxCollider->SetEnabled(false);

    // Narrower than the box, so that a wall is not taken for the ground.
    SceneObject& feet = Fittings::HiddenChild(machine.GetObject(), "GroundDetector");
    // The radius of 0.55 stays inside the box's half width of 0.65, and with its centre at 0.3 the
    // sensor reaches 0.25 below the feet.
    Fittings::AddSensor(feet, 0.55f, {0, 0.3f, 0});
    feet.SetLayer(GameLayers::Projectile);
    feet.AddComponent<BotGroundDetector>().botStateMachine = machine;
    machine.groundDetector = feet;
    machine.groundLayerMask = GameLayers::Mask(GameLayers::Environment);
}

BaseBot& AddBot(SceneObject& root, CharacterType type, const BotTraits& traits, const CharacterBody& body) {
    auto& bot = root.AddComponent<BaseBot>();
    bot.stats = AddStats(root, type, traits);
    bot.botPatrollingController = bot.stats->botPatrollingController;
    bot.weaponLayer = GameLayers::Mask(GameLayers::Weapon);
    bot.playerLayerMask = GameLayers::Mask(GameLayers::Environment);

    bot.rb = root.AddComponent<RigidBody>();
    // Kinematic, so that forces do not push the bot about while the agent steers it.
    bot.rb->isKinematic = true;
    bot.rb->freezeRotation = true;
    bot.rb->drag = 0.35f;

    bot.agent = root.AddComponent<NavAgent>();
    bot.agent->speed = traits.speed;
    // Shorter than the smallest reach, a gloomer's 2.25, so a bot that walks up to its target ends
    // within striking distance.
    bot.agent->stoppingDistance = 0.9f;

    bot.botAttackController = root.AddComponent<BotAtkController>();
    bot.botAttackController->rangeAtk = traits.reach;
    // Both timers get the same period, so the traits need not say whether the bot shoots or bites.
    bot.botAttackController->timeGunAtk = traits.period;
    bot.botAttackController->timeMeleeAtk = traits.period;

    auto& machine = root.AddComponent<BotStateMachine>();
    machine.baseBot = bot;
    machine.animator = body.animator;
    AddFallingGear(machine);

    auto& feedback = root.AddComponent<BotFeedback>();
    feedback.stats = bot.stats;
    // The body's parent rather than the body itself, so the body must already hang under another
    // object.
    feedback.look = body.object->GetTransform().Parent();
    feedback.sprite = body.sprite;
    feedback.model = body.object->GetComponentInChildren<ModelInstance>();
    return bot;
}

void AddStragglerMarker(CharacterStats& stats, const BotTraits& traits, std::string icon) {
    auto& straggler = stats.GetObject().AddComponent<Straggler>();
    straggler.stats = stats;
    // Hidden at first, and 1.5 above the head: at 3.5 for a human and 4.7 for a gloomer. Monsters
    // get no such marker.
    straggler.marker = Fittings::HiddenChild(stats.GetObject(), "Marker", Axis::Up * (traits.height + 1.5f));
    AddObjectiveMarker(*straggler.marker, std::move(icon));
}

void BuildHuman(SceneObject& root) {
    // Read as the object is built, so a later change of team leaves the traits of this bot as they
    // were.
    const bool prey = DataManager::Instance()->playerData.Team == ConstantString::MONSTER_TAG;
    const BotTraits& traits = prey ? PreyTraits : HumanTraits;
    // The root's name goes to the body builder, so the name given to the template also matters for
    // the look. The body must have a hand, since the held item and the muzzle hang from it.
    const CharacterBody body = BuildHumanBody(root.CreateChild("Look"), root.Name());
    BaseBot& bot = AddBot(root, CharacterType::AIHuman, traits, body);
    AddStragglerMarker(*bot.stats, traits, "human");
    bot.stats->hand = body.hand->GetObject().CreateChild("Held").AddComponent<PickUpItem>();

    SceneObject& muzzle = body.hand->GetObject().CreateChild("Muzzle", {0, 0.08f, 0.55f});
    // Added by AddBot, so this must come after it.
    auto& feedback = *root.GetComponent<BotFeedback>();
    feedback.muzzle = muzzle.GetTransform();
    feedback.flare = Effects::AddMuzzleFlash(muzzle, Effects::MuzzleFlash::Rifle);
    feedback.tracer = Effects::AddTracer(muzzle);
    feedback.shotSound = Fittings::AddSound(muzzle, "hits/BotShot", 50);
    // Humans alone subscribe here, as they alone have a muzzle, flare and tracer to show. The
    // controller and the feedback sit on the same root.
    bot.botAttackController->attacked.Add(&feedback, &BotFeedback::ShowShot);
}

// A sensor one metre up, on the Bite layer. The caller adds the component that decides what a
// touch does.
SceneObject& AddBite(SceneObject& root, std::string name, float radius) {
    SceneObject& bite = root.CreateChild(std::move(name));
    Fittings::AddSensor(bite, radius, Axis::Up);
    bite.SetLayer(GameLayers::Bite);
    return bite;
}

void BuildGloomer(SceneObject& root) {
    const CharacterBody body = BuildGloomerBody(root.CreateChild("Look"));
    BaseBot& bot = AddBot(root, CharacterType::AIMonster, GloomerTraits, body);
    AddStragglerMarker(*bot.stats, GloomerTraits, "gloomer");
    // The agent moves the root but does not turn it.
    bot.agent->updateRotation = false;
    bot.agent->radius = 1;
    bot.stats->spriteRend = body.sprite;
    bot.botAttackController->GloomerOb = body.object;
    bot.botAttackController->_currentSprite = body.sprite;
    bot.stats->behindCam = root.AddComponent<BehindCam>();
    bot.stats->behindCam->originObject = body.sprite->GetTransform();

    // Both sensors share a centre, and the throat's 0.4 lies inside the teeth's 1.25. Whatever
    // comes closer therefore meets VisualBotAttack before HumanKiller.
    AddBite(root, "Teeth", 1.25f).AddComponent<VisualBotAttack>().characterStats = bot.stats;
    AddBite(root, "Throat", 0.4f).AddComponent<HumanKiller>().characterStats = bot.stats;
}

void BuildMonster(SceneObject& root, const BotTraits& traits) {
    const CharacterBody body = BuildMonsterBody(root.CreateChild("Look"), root.Name());
    BaseBot& bot = AddBot(root, CharacterType::AIMonster, traits, body);
    bot.agent->radius = 0.9f;
    bot.stats->Is3DMonster = true;
    // Sits on the animator's object and not on the root, so BuildMonsterBody must supply an
    // animator.
    body.animator->GetObject().AddComponent<BotTriggerAnim>().baseBot = bot;
}

} // namespace

void StockBots(Pool& pool) {
    // The last name is the gloomer and all others are humans, so a name appended to the list would
    // change which one is the gloomer.
    for (const std::string& name : ConstantString::BOTNAMES)
        pool.Add(Template(name, name == ConstantString::BOTNAMES.back() ? BuildGloomer : BuildHuman));
    // Names and traits are paired by index, so BOT3DNAMES needs at least five entries, and a sixth
    // would get no template. The index is captured by value because the builder outlives the loop.
    for (std::size_t i = 0; i < MonsterTraits.size(); ++i)
        pool.Add(
            Template(ConstantString::BOT3DNAMES[i], [i](SceneObject& root) { BuildMonster(root, MonsterTraits[i]); }));
}

void RegisterCarriedGuns() {
    // The name is copied into the builder and used twice: it ends both the template's key and the
    // model's path.
    for (const std::string& name : ConstantString::NAMEGUNS)
        Templates::Register("Guns/" + name, [name](SceneObject& root) { AddModel(root, "models/guns/" + name); });
}

} // namespace gloomers
