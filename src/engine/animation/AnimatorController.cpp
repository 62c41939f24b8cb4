/*
 * Reads animator controllers from JSON into an AnimationSet, and keeps one for each path in the
 * world's cache. ReadSet first lets the file named in "extends" fill the same set, then adds
 * clips, transitions, overlays, sheet and start. The order matters, because a clip's name is
 * turned into its index at once and must be known by then. Since clips and channels are referred
 * to by index, entries are appended or replaced in place and not moved. Input that is rejected
 * ends in JsonNode's Fail, which does not return.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationSet.h"
#include "engine/core/JsonNode.h"
#include "engine/scene/World.h"
#include "engine/storage/Assets.h"

#include <algorithm>

namespace gloomers {
namespace {

// A file and eight bases below it can load; a ninth base is refused, which also ends a ring.
constexpr int DeepestExtension = 8;

struct ControllerCache {
    std::map<std::string, AnimatorController, std::less<>> byPath;
};

// Finds only clips that are already in the set, so "from" cannot name one that is read later.
std::size_t ClipNamed(const AnimationSet& set, const JsonNode& name) {
    if (const auto clip = set.FindClip(name.As<std::string>()))
        return *clip;
    name.Fail("no clip has this name");
}

std::vector<JsonNode> ItemsOf(const JsonNode& json, std::string_view key) {
    const auto list = json.Find(key);
    return list ? list->Items() : std::vector<JsonNode>{};
}

/// `name` is "Joint.property", or the property alone.
std::size_t ChannelNamed(AnimationSet& set, const std::string& name, const JsonNode& track) {
    using enum AnimatedProperty;
    static const std::map<std::string, AnimatedProperty> properties = {{"position", Position}, {"rotation", Rotation},
                                                                       {"scale", Scale},       {"alpha", Alpha},
                                                                       {"active", Active},     {"frame", Frame}};
    // The last dot counts, so a joint's name may hold dots: "Arm.Hand.rotation" is the rotation of
    // "Arm.Hand".
    const auto dot = name.rfind('.');
    const bool hasJoint = dot != std::string::npos;
    const auto property = properties.find(hasJoint ? name.substr(dot + 1) : name);
    if (property == properties.end())
        track.Fail("expected position, rotation, scale, alpha, active or frame");
    const AnimationChannel channel{hasJoint ? name.substr(0, dot) : "", property->second};
    // A channel used before keeps its index, so that all clips of the set mean the same channel by
    // the same number.
    const std::size_t index = std::ranges::find(set.channels, channel) - set.channels.begin();
    if (index == set.channels.size())
        set.channels.push_back(channel);
    return index;
}

std::vector<AnimationClip::Key> ReadKeys(const JsonNode& track) {
    std::vector<AnimationClip::Key> keys;
    for (const JsonNode& item : track.Items()) {
        const auto numbers = item.AsList<float>();
        if (numbers.size() != 2 && numbers.size() != 4)
            item.Fail("expected [time, value] or [time, x, y, z]");
        // Equal times pass; they make the value jump at that moment.
        if (!keys.empty() && numbers[0] < keys.back().time)
            item.Fail("keys must rise in time");
        // A single number fills x, y and z: [0.5, 2] on a scale track doubles the joint evenly at
        // 0.5 s.
        keys.push_back({numbers[0], numbers.size() == 2 ? Vec3(numbers[1]) : Vec3(numbers[1], numbers[2], numbers[3])});
    }
    // AnimationClip::Sample relies on this when it reads the first and last key.
    if (keys.empty())
        track.Fail("expected at least one key");
    return keys;
}

/// The first of the clips in "from", with the tracks of the others laid over its own.
AnimationClip InheritedClip(const AnimationSet& set, const JsonNode& json) {
    const auto sources = ItemsOf(json, "from");
    // The first source also gives its length, loop, linear and events; the others give only
    // tracks. Where two have the same channel, the later one wins.
    AnimationClip clip = sources.empty() ? AnimationClip{} : set.clips[ClipNamed(set, sources.front())];
    for (const JsonNode& source : sources)
        for (const auto& [channel, keys] : set.clips[ClipNamed(set, source)].tracks)
            clip.tracks[channel] = keys;
    return clip;
}

void ReadClip(AnimationSet& set, const std::string& name, const JsonNode& json) {
    json.AllowOnly({"from", "length", "loop", "linear", "tracks", "events"});
    // Comes first, so that what the clip states itself overrides what it inherits. A clip may name
    // itself in "from" to build on the one of that name in the base file.
    AnimationClip clip = InheritedClip(set, json);
    clip.name = name;
    json.Read("length", clip.length);
    json.Read("loop", clip.loop);
    json.Read("linear", clip.linear);
    // Animator divides by the length, so it must not be zero.
    constexpr float shortestClip = 0.001f;
    if (clip.length < shortestClip)
        json["length"].Fail("expected at least a millisecond");
    if (const auto tracks = json.Find("tracks"))
        for (const auto& [channel, track] : tracks->Members())
            clip.tracks[ChannelNamed(set, channel, track)] = ReadKeys(track);
    for (const JsonNode& event : ItemsOf(json, "events")) {
        clip.events.push_back({event[0].As<float>(), event[1].As<std::string>()});
        if (clip.events.back().time < 0 || clip.events.back().time > clip.length)
            event.Fail("the time lies outside the clip");
    }
    // Animator raises events in the order of this list, so they must rise in time. Those at the
    // same time keep their order.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Cue::time);
    // Replacing in place keeps the index, so the base file's transitions and overlays now use the
    // new clip.
    if (const auto replaced = set.FindClip(name))
        set.clips[*replaced] = std::move(clip);
    else
        set.clips.push_back(std::move(clip));
}

AnimationTransition ReadTransition(const AnimationSet& set, const JsonNode& json) {
    json.AllowOnly({"from", "to", "trigger", "if", "unless", "above", "exitTime", "fade"});
    AnimationTransition transition;
    if (const auto from = json.Find("from"))
        transition.from = ClipNamed(set, *from);
    transition.to = ClipNamed(set, json["to"]);
    json.Read("trigger", transition.trigger);
    json.Read("if", transition.ifAbove);
    json.Read("unless", transition.ifNotAbove);
    // One threshold serves both "if" and "unless": with "above" at 0.5, a parameter of 0.5 fails
    // "if" and passes "unless".
    json.Read("above", transition.threshold);
    json.Read("exitTime", transition.exitTime);
    json.Read("fade", transition.fade);
    return transition;
}

std::vector<Sprite> ReadSheet(const JsonNode& json) {
    constexpr int mostCellsAcross = 64;
    json.AllowOnly({"sprite", "columns", "rows"});
    const Sprite sheet(json.Get<std::string>("sprite"));
    const glm::ivec2 grid{json.Get<int>("columns"), json.Get<int>("rows")};
    if (std::min(grid.x, grid.y) < 1 || std::max(grid.x, grid.y) > mostCellsAcross)
        json.Fail("expected 1 to 64 columns and rows");
    std::vector<Sprite> frames;
    frames.reserve(static_cast<std::size_t>(grid.x) * grid.y);
    // Row and column counts give the number of frames: 4 columns and 2 rows make frames 0 to 7.
    for (int cell = 0; cell < grid.x * grid.y; ++cell)
        frames.push_back(sheet.Cell(cell, grid));
    return frames;
}

void ReadSet(AnimationSet& set, const JsonNode& json, int depth) {
    if (const auto base = json.Find("extends")) {
        if (depth == DeepestExtension)
            base->Fail("the files extend each other in a ring");
        ReadSet(set, Assets::LoadJson(base->As<std::string>() + ".json"), depth + 1);
    }
    if (const auto clips = json.Find("clips"))
        for (const auto& [name, clip] : clips->Members())
            ReadClip(set, name, clip);
    // These go after the base file's, which Animator therefore tries first.
    for (const JsonNode& transition : ItemsOf(json, "transitions"))
        set.transitions.push_back(ReadTransition(set, transition));
    for (const JsonNode& overlay : ItemsOf(json, "overlays")) {
        overlay.AllowOnly({"clip", "weight"});
        set.overlays.push_back({ClipNamed(set, overlay["clip"]), overlay.Get<std::string>("weight", "")});
    }
    if (const auto sheet = json.Find("sheet"))
        set.frames = ReadSheet(*sheet);
    // Without it the base file's start stays, or clip 0 if no file names one.
    if (const auto start = json.Find("start"))
        set.start = ClipNamed(set, *start);
    json.Read("stagger", set.stagger);
}

} // namespace

AnimatorController AnimatorController::Load(std::string_view path) {
    auto& cache = World::Current().Slot<ControllerCache>().byPath;
    if (const auto known = cache.find(path); known != cache.end())
        return known->second;
    // The file is read before the entry is made, so one that fails is not cached. The copies
    // handed out share one set.
    return cache.emplace(path, Read(Assets::LoadJson(std::string(path) + ".json"))).first->second;
}

AnimatorController AnimatorController::Read(const JsonNode& json) {
    auto set = std::make_shared<AnimationSet>();
    ReadSet(*set, json, 0);
    // Animator indexes the clips without a test, and `start` is 0 by default, so there must be
    // one.
    if (set->clips.empty())
        json.Fail("expected at least one clip");
    AnimatorController controller;
    controller.set = std::move(set);
    return controller;
}

} // namespace gloomers
