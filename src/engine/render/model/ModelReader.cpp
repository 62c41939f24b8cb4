/*
 * Reads a model's JSON into joints, material slots and meshes. Reader walks the tree of pieces and
 * hands each a Context by value, so colour, place and joint pass down to children and never back
 * up or across to siblings. Shapes gather in drafts, one for each pair of joint and slot, and
 * become parts after the last piece is read, when their full size is known. A piece may name
 * another model file, which is read into the same model with the piece's context.
 */
#include "engine/render/model/ModelReader.h"

#include "engine/render/Geometry.h"
#include "engine/render/model/PieceShape.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>

namespace gloomers {
namespace {

constexpr int DeepestInclude = 8;
// Bounds the copies that one "repeat" can ask for; nested repeats still multiply.
constexpr int MostRepeats = 256;
/// A piece smaller than this share of its mesh is left out of the far mesh.
constexpr float FarDetailShare = 0.09f;

struct Paint {
    Color color;
    float gloss = 0.15f;
    float glow = 0;
};

/// A palette's entries: colours, or objects with a colour and a finish.
using Palette = std::map<std::string, JsonNode>;

/// What a piece inherits from those above it.
struct Context {
    // Points at a local of the ReadFile call that set it, so a Context must not outlive that call.
    const Palette* palette = nullptr;
    Paint paint;
    std::size_t slot = 0;
    std::size_t joint = 0;
    /// From the piece's space to its joint's. It never mirrors: `mirror` says which axes of the pieces are flipped.
    Mat4 toJoint{1};
    // Each axis is 1 or -1, and a second mirroring on the same axis turns it back to 1.
    Vec3 mirror{1};
    int includeDepth = 0;
};

// A later call overwrites entries of the same name, so the order of the calls decides who wins.
void AddEntries(Palette& palette, const JsonNode& owner) {
    if (const auto entries = owner.Find("palette"))
        for (auto& [name, entry] : entries->Members())
            palette.insert_or_assign(name, entry);
}

// A string is looked up in the palette first, and read as a colour itself if it is not there. The
// lookup is not repeated, so a palette entry can't refer to another one. An entry without a gloss
// or a glow leaves the inherited value as it is.
void ReadColor(const JsonNode& node, const Palette& palette, Paint& paint) {
    const auto named = node.IsString() ? palette.find(node.As<std::string>()) : palette.end();
    const JsonNode& entry = named == palette.end() ? node : named->second;
    if (!entry.IsObject()) {
        paint.color = entry.As<Color>();
        return;
    }
    entry.AllowOnly({"color", "gloss", "glow"});
    paint.color = entry.Get<Color>("color");
    entry.Read("gloss", paint.gloss);
    entry.Read("glow", paint.glow);
}

Material ReadMaterial(const JsonNode& node) {
    node.AllowOnly({"texture", "color", "blend", "unlit", "twoSided", "tile"});
    Material material;
    material.mainTexture = Texture(node.Get<std::string>("texture", ""));
    if (material.mainTexture && !material.mainTexture.Exists())
        node["texture"].Fail("there is no such picture");
    node.Read("color", material.color);
    node.Read("twoSided", material.twoSided);
    node.Read("tile", material.tile);
    material.shading = node.Get("unlit", false) ? Shading::Unlit : Shading::Lit;
    if (const auto blend = node.Find("blend")) {
        material.blend = blend->OneOf<Blend>({{"opaque", Blend::Opaque},
                                              {"cutout", Blend::Cutout},
                                              {"alpha", Blend::Alpha},
                                              {"additive", Blend::Additive}});
    }
    return material;
}

// A mirrored "ArmRight" becomes "ArmLeft", and "HandR" becomes "HandL". A name without such an
// ending stays the same, so both copies then share it.
std::string OtherSide(const std::string& name) {
    static constexpr std::pair<std::string_view, std::string_view> Sides[] = {
        {"Right", "Left"}, {"Left", "Right"}, {"R", "L"}, {"L", "R"}};
    for (const auto& [side, other] : Sides)
        if (name.ends_with(side))
            return name.substr(0, name.size() - side.size()).append(other);
    return name;
}

void PaintShape(Mesh& mesh, const JsonNode& piece, const Context& context) {
    mesh.Paint(context.paint.color, context.paint.gloss, context.paint.glow);
    if (const auto fade = piece.Find("fade")) {
        Paint bottom;
        ReadColor(*fade, *context.palette, bottom);
        const Bounds bounds = mesh.CalculateBounds();
        for (Vertex& vertex : mesh.vertices) {
            // Measured in the shape's own space, before it is placed, so a fade turns with its
            // piece. For a shape from y = 0 to 2, a vertex at 0.5 gets 0.25: a quarter of the way
            // from the fade's colour to the piece's own.
            const float height = Math::InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
            vertex.color = Math::Lerp(bottom.color, vertex.color, height);
        }
    }
}

// Serves for one Read, which moves the model out at its end.
class Reader {
public:
    Model Read(const JsonNode& file) {
        // Joint 0 and slot 0 always exist, as a fresh Context points at both.
        model.joints.emplace_back();
        model.slots.emplace_back();
        ReadFile(file, std::nullopt, {});
        // The map is sorted by joint and then by slot, so a joint's parts come in the order of
        // their slots.
        for (auto& [key, draft] : drafts)
            model.joints[key.first].parts.push_back(Finish(key.second, draft));
        return std::move(model);
    }

private:
    /// The shapes that share one joint and one slot.
    struct Draft {
        Mesh full;
        // Kept apart, so that Finish can judge each shape by its own size.
        std::vector<Mesh> far;
    };

    /// `includer` is the piece that names this file, if any.
    void ReadFile(const JsonNode& file, const std::optional<JsonNode>& includer, Context context) {
        // Keys such as "clips" are allowed but not read here.
        file.AllowOnly(
            {"pieces", "palette", "materials", "scale", "clips", "extends", "start", "transitions", "overlays"});
        // Starts empty: an included file sees its own entries and those on the piece that names
        // it, but not the rest of the outer file's palette. The piece's entries come second and so
        // replace the file's own.
        Palette palette;
        AddEntries(palette, file);
        if (includer)
            AddEntries(palette, *includer);
        context.palette = &palette;
        context.toJoint = glm::scale(context.toJoint, Vec3(file.Get("scale", 1.0f)));
        if (const auto materials = file.Find("materials")) {
            // Slots are shared by all the files of a model. The first material of a name stays, so
            // an outer file's wins over an included one's.
            for (const auto& [name, material] : materials->Members())
                if (SlotNamed(name) == model.slots.size())
                    model.slots.push_back({name, ReadMaterial(material)});
        }
        ReadPieces(file["pieces"], context);
    }

    void ReadPieces(const JsonNode& list, const Context& context) {
        for (const JsonNode& piece : list.Items()) {
            piece.AllowOnly({"box",   "wedge", "sphere",  "dome",  "cylinder", "cone",   "capsule",
                             "torus", "lathe", "extrude", "tube",  "quad",     "model",  "palette",
                             "bevel", "taper", "lean",    "arc",   "depth",    "axis",   "sides",
                             "flat",  "at",    "turn",    "scale", "pieces",   "joint",  "hidden",
                             "color", "fade",  "gloss",   "glow",  "material", "mirror", "repeat"});
            ReadCopies(piece, context);
            // Read a second time with one axis flipped. This comes before the piece is placed, so
            // the flip is about the parent's origin: a piece at x = 2 gets a twin at x = -2.
            if (const auto axis = piece.Find("mirror")) {
                Context mirrored = context;
                mirrored.mirror[ReadAxis(*axis)] *= -1;
                ReadCopies(piece, mirrored);
            }
        }
    }

    void ReadCopies(const JsonNode& piece, const Context& context) {
        const auto repeat = piece.Find("repeat");
        if (!repeat)
            return ReadPiece(piece, context);
        repeat->AllowOnly({"count", "step", "turn"});
        const int count = repeat->Get<int>("count");
        if (count < 1 || count > MostRepeats)
            (*repeat)["count"].Fail(fmt::format("expected 1 to {}", MostRepeats));
        // Each copy starts from the same context, not from the copy before. A step of (2, 0, 0)
        // puts three copies at 0, 2 and 4. The piece's own "at" applies inside the turned space,
        // so a turn alone sets the copies in a ring.
        for (int copy = 0; copy < count; ++copy) {
            Context moved = context;
            Place(moved, repeat->Get("step", Vec3{}) * float(copy), repeat->Get("turn", Vec3{}) * float(copy), Vec3(1));
            ReadPiece(piece, moved);
        }
    }

    static void Place(Context& context, Vec3 at, Vec3 turn, Vec3 scale) {
        // The mirror stands on both sides of the new step, so the two flips cancel and `toJoint`
        // keeps its handedness. For x mirrored, a move by (2, 0, 0) becomes (-2, 0, 0), and a turn
        // about y runs the other way.
        const Mat4 mirror = glm::scale(Mat4(1), context.mirror);
        context.toJoint = context.toJoint * mirror * Math::Compose(at, Math::Euler(turn), scale) * mirror;
    }

    // The order matters: the joint opens at the place just computed, and the shape, the children
    // and the included model then all belong to it.
    void ReadPiece(const JsonNode& piece, Context context) {
        ReadLook(piece, context);
        const Vec3 scale = piece.Has("scale") ? ReadSize(piece["scale"]) : Vec3(1);
        Place(context, piece.Get("at", Vec3{}), piece.Get("turn", Vec3{}), scale);
        if (piece.Has("joint"))
            OpenJoint(piece, context);
        AddShape(piece, context);
        if (const auto children = piece.Find("pieces"))
            ReadPieces(*children, context);
        if (const auto path = piece.Find("model")) {
            // Counts nesting and not the number of includes, as `context` is this call's copy.
            // Eight levels pass and the ninth fails.
            if (++context.includeDepth > DeepestInclude)
                path->Fail("models include each other without end");
            ReadFile(OpenModelFile(path->As<std::string>()), piece, context);
        }
    }

    void ReadLook(const JsonNode& piece, Context& context) const {
        // The colour comes first, since a palette entry can bring its own gloss and glow, which
        // the piece's own keys then replace.
        if (const auto color = piece.Find("color"))
            ReadColor(*color, *context.palette, context.paint);
        piece.Read("gloss", context.paint.gloss);
        piece.Read("glow", context.paint.glow);
        if (const auto material = piece.Find("material")) {
            context.slot = SlotNamed(material->As<std::string>());
            if (context.slot == model.slots.size())
                material->Fail("there is no such entry in \"materials\"");
        }
    }

    /// The joint takes the position and the rotation so far. The scale goes on into its meshes, so that every joint
    /// rests at a scale of one.
    void OpenJoint(const JsonNode& piece, Context& context) {
        const auto name = piece.Get<std::string>("joint");
        Model::Joint joint{.name = context.mirror == Vec3(1) ? name : OtherSide(name),
                           .parent = static_cast<int>(context.joint),
                           .position = context.toJoint[3],
                           .rotation = Math::LookRotation(Geometry::UnitOr(context.toJoint[2], Axis::Forward),
                                                          Geometry::UnitOr(context.toJoint[1], Axis::Up)),
                           .hidden = piece.Get("hidden", false)};
        // Takes the joint's move and turn out of the transform, so that joint and remainder
        // together still give the old one. A move by (0, 2, 0) with a scale of 3 leaves the joint
        // at (0, 2, 0) and just the scale here.
        context.toJoint = glm::inverse(Math::Compose(joint.position, joint.rotation, Vec3(1))) * context.toJoint;
        // The index that the joint gets on the next line. Parents are thus listed before their
        // children.
        context.joint = model.joints.size();
        model.joints.push_back(std::move(joint));
    }

    void AddShape(const JsonNode& piece, const Context& context) {
        for (const Detail detail : {Detail::Full, Detail::Far}) {
            // A piece without a shape of its own, such as a mere group, ends here before a draft
            // is made for it.
            std::optional<Mesh> shape = ReadPieceShape(piece, detail);
            if (!shape)
                return;
            PaintShape(*shape, piece, context);
            Draft& draft = drafts[{context.joint, context.slot}];
            Mesh& target = detail == Detail::Full ? draft.full : draft.far.emplace_back();
            // The mirror is the rightmost factor, so it flips the shape in its own space before
            // the piece's place applies.
            target.Append(*shape, glm::scale(context.toJoint, context.mirror));
        }
    }

    Model::Part Finish(std::size_t slot, Draft& draft) const {
        // Taken before the mesh is moved away at the end. Sizes are compared by the diagonals of
        // the bounds: in a mesh of 10, a shape under 0.9 is left out of the far mesh, and what
        // remains must measure over 7 to be kept.
        const Bounds bounds = draft.full.CalculateBounds();
        Mesh far;
        for (const Mesh& shape : draft.far)
            if (glm::length(shape.CalculateBounds().Size()) >= glm::length(bounds.Size()) * FarDetailShare)
                far.Append(shape);
        // Done on the joined meshes, in the joint's space, so the texture runs on from one piece
        // to the next.
        if (const float tile = model.slots[slot].material.tile; tile > 0)
            for (Mesh* mesh : {&draft.full, &far})
                ProjectTexture(*mesh, tile);
        // Something made of small pieces alone, such as a fence, has no simpler form.
        const bool keepsShape = glm::length(far.CalculateBounds().Size()) > glm::length(bounds.Size()) * 0.7f;
        return {slot, Share(std::move(draft.full)), keepsShape ? Share(std::move(far)) : nullptr, bounds};
    }

    /// From one slanted direction, so that a rounded shape shows no seam. The texture's height runs along z.
    static void ProjectTexture(Mesh& mesh, float tile) {
        // With a tile of 2, a vertex at (1, 3, 5) gets (4, 5) / 2 = (2, 2.5).
        for (Vertex& vertex : mesh.vertices)
            vertex.uv = Vec2(vertex.position.x + vertex.position.y, vertex.position.z) / tile;
    }

    /// The number of slots when there is none of that name.
    std::size_t SlotNamed(const std::string& name) const {
        return static_cast<std::size_t>(std::ranges::find(model.slots, name, &Model::Slot::name) - model.slots.begin());
    }

    Model model;
    /// By joint and slot.
    std::map<std::pair<std::size_t, std::size_t>, Draft> drafts;
};

} // namespace

// Used for included models as well, so "model" may leave out the ending: "fence" and "fence.json"
// open the same file.
JsonNode OpenModelFile(std::string_view path) {
    return Assets::LoadJson(std::string(path) + (path.ends_with(".json") ? "" : ".json"));
}

Model ReadModel(const JsonNode& file) {
    return Reader().Read(file);
}

} // namespace gloomers
