/*
 * Builds a figure of nested scene objects from a JSON file and changes its pictures when the skin
 * changes. Build reads the grid and the skins first, then walks the bones depth first; pictures
 * that show a cell of the sheet are recorded as slots. SetSkin cuts those cells out of the chosen
 * sheet and hands them to the slots. The animator comes last, with clips from the same path.
 */
#include "engine/animation/SkeletonPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gloomers {
namespace {

// In the UI the anchors sit at the parent's centre, so `position` is an offset from there. In the
// world `size` is not used here; AddPicture gives it to the renderer.
SceneObject& AddPart(SceneObject& parent, std::string name, Vec2 position, Vec2 size, SkeletonPlayer::Shown shown) {
    SceneObject& part = parent.CreateChild(std::move(name), {position, 0});
    if (shown == SkeletonPlayer::Shown::InUi) {
        RectTransform& rect = RectTransform::Of(part);
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
    }
    return part;
}

} // namespace

SkeletonPlayer& SkeletonPlayer::Build(SceneObject& parent, std::string_view path, Shown shown) {
    const JsonNode json = Assets::LoadJson(std::string(path) + ".json");
    SceneObject& root = AddPart(parent, "Skeleton", Vec2(0), Vec2(0), shown);
    auto& player = root.AddComponent<SkeletonPlayer>();
    player.grid = {json.Get<int>("columns"), json.Get<int>("rows")};
    const auto skins = json["skins"].Members();
    // Checked before the bones are read, because AddPicture divides by the columns and the first
    // skin is taken below.
    if (skins.empty() || player.grid.x < 1 || player.grid.y < 1)
        json.Fail("expected at least one skin, one column and one row");
    for (const auto& [name, sheet] : skins)
        player.skins.emplace(name, Sprite(sheet.As<std::string>()));
    for (const JsonNode& bone : json["bones"].Items())
        player.AddBone(root, bone, shown);
    // Has to follow the bones, since it fills the slots that they add. The name comes from the
    // list that was read, as the map is sorted by name and may begin with another skin.
    player.SetSkin(skins.front().first);
    root.AddComponent<Animator>(AnimatorController::Load(path));
    return player;
}

void SkeletonPlayer::SetSkin(std::string_view name) {
    const auto sheet = skins.find(name);
    if (sheet == skins.end()) {
        Log::Warning("The skeleton has no skin \"{}\"", name);
        return;
    }
    skin = name;
    for (const Slot& slot : slots)
        slot.Show(sheet->second.Cell(slot.cell, grid));
}

Animator& SkeletonPlayer::GetAnimator() const {
    return *GetComponent<Animator>();
}

void SkeletonPlayer::Slot::Show(const Sprite& sprite) const {
    (image ? image->sprite : renderer->sprite) = sprite;
}

// A bone's own picture is added before its children, so in the world it gets a lower sorting order
// than theirs.
void SkeletonPlayer::AddBone(SceneObject& parent, const JsonNode& json, Shown shown) {
    json.AllowOnly({"name", "at", "picture", "bones"});
    SceneObject& bone = AddPart(parent, json.Get<std::string>("name"), json.Get("at", Vec2(0)), Vec2(0), shown);
    if (const auto picture = json.Find("picture"))
        AddPicture(bone, *picture, shown);
    if (const auto children = json.Find("bones"))
        for (const JsonNode& child : children->Items())
            AddBone(bone, child, shown);
}

void SkeletonPlayer::AddPicture(SceneObject& bone, const JsonNode& json, Shown shown) {
    json.AllowOnly({"cell", "sprite", "at", "size"});
    const auto size = json.Get<Vec2>("size");
    SceneObject& object = AddPart(bone, bone.Name() + "Picture", json.Get("at", Vec2(0)), size, shown);
    Slot slot;
    if (shown == Shown::InUi) {
        slot.image = object.AddComponent<Image>();
    } else {
        slot.renderer = object.AddComponent<SpriteRenderer>();
        slot.renderer->size = size;
        slot.renderer->anchor = GetTransform();
        slot.renderer->sortingOrder = pictureCount++;
    }
    // A picture with a sprite of its own is not recorded as a slot, so changes of skin pass it by.
    // A cell given beside it is not read.
    if (const auto sprite = json.Find("sprite")) {
        slot.Show(Sprite(sprite->As<std::string>()));
        return;
    }
    slot.cell = json.Get<int>("cell");
    // The quotient is the row: with 4 columns and 2 rows, cell 7 lies in row 1 and passes, while
    // cell 8 would lie in row 2 and is refused.
    if (slot.cell < 0 || slot.cell / grid.x >= grid.y)
        json["cell"].Fail("the sheet has no such cell");
    slots.push_back(slot);
}

} // namespace gloomers
