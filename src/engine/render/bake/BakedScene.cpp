#include "engine/render/bake/BakedScene.h"

#include "engine/render/bake/Lightmap.h"
#include "engine/render/bake/ParallelFor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <numeric>
#include <optional>
#include <span>

namespace gloomers {
namespace {

/// Faces shorter than this, in metres, are lit at their vertices.
constexpr float SmallestChart = 1.4f;
/// Level faces of at least this many square metres count as ground.
constexpr float SmallestGround = 30;
/// Triangles are batched by squares of the map this wide, so that those out of view can be left out.
constexpr float CellSize = 32;
/// Up to this many triangles of one material are cheaper to draw whole than square by square.
constexpr std::size_t LargestWholeBatch = 400;
constexpr int VertexOcclusionRays = 4;
constexpr float VertexOcclusionDistance = 1;
constexpr float ShadowlessGlow = 0.5f;
constexpr std::uint32_t Unused = ~0u;

/// A piece's triangles in world space: its part of the arrays that the placement keeps for all the pieces.
struct PlacedMesh {
    std::span<Vertex> vertices;
    std::span<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    operator MeshView() const { return {vertices, indices}; }
};

/// What the pieces' parts are parts of: one array of each kind for them all. A map is placed while the rest of its load
/// goes on, and the two take their memory from the same heaps, so an allocation for each of hundreds of pieces would
/// keep the load waiting.
struct PlacedArrays {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> faceIndices;
    std::vector<Face> faces;
};

/// One piece of the input on its way through the bake.
struct Piece {
    const BakeInput::Piece* source = nullptr;
    PlacedMesh mesh;
    std::span<Face> faces;
    /// For each face, its chart in the lightmap or `Unused`.
    std::vector<std::uint32_t> charts;
    /// The finished vertices that are lit on their own, in order, by their place among all the finished vertices.
    struct Sampled {
        std::uint32_t vertex;
        std::uint32_t source;
        std::uint32_t face;
    };
    std::vector<Sampled> sampled;

    float Glow(std::uint32_t vertex) const {
        return source->material.shading == Shading::Lit ? mesh.vertices[vertex].glow : 1;
    }
};

/// The numbers below `count` from the largest `size` to the smallest: the order in which to hand work of those sizes
/// to the cores, so that none is left with a large one at the end.
template <class Size>
std::vector<std::size_t> LargestFirst(std::size_t count, const Size& size) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::ranges::greater(), size);
    return order;
}

/// Writes the piece's triangles that cast shadows to the start of `casters`, which has room for all its triangles, and
/// gives how many there are.
std::size_t CollectCasters(const Piece& piece, std::span<RayScene::Triangle> casters) {
    const Material& material = piece.source->material;
    if (!piece.source->castsShadows || material.IsTransparent() || material.blend == Blend::Cutout)
        return 0;
    const std::span<const std::uint32_t> indices = piece.mesh.indices;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](std::size_t at) { return piece.mesh.vertices[indices[i + at]].position; };
        if (piece.Glow(indices[i]) < ShadowlessGlow)
            casters[count++] = {corner(0), corner(1) - corner(0), corner(2) - corner(0)};
    }
    return count;
}

/// Each piece in the world, cut into faces, on all cores; and the casters of them all, in the order of the pieces.
std::vector<Piece> PlacePieces(const BakeInput& input, PlacedArrays& arrays, std::vector<RayScene::Triangle>& casters) {
    std::vector<Piece> pieces(input.pieces.size());
    // Where each piece's part of the arrays begins, in vertices and in triangles.
    std::vector<std::size_t> firstVertex(pieces.size() + 1);
    std::vector<std::size_t> firstTriangle(pieces.size() + 1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        firstVertex[i + 1] = firstVertex[i] + input.pieces[i].mesh->vertices.size();
        firstTriangle[i + 1] = firstTriangle[i] + input.pieces[i].mesh->TriangleCount();
    }
    arrays.vertices.resize(firstVertex.back());
    arrays.indices.resize(firstTriangle.back() * 3);
    arrays.faceIndices.resize(firstTriangle.back() * 3);
    arrays.faces.resize(firstTriangle.back());
    casters.resize(firstTriangle.back());
    std::vector<std::size_t> casterCounts(pieces.size());

    const std::vector<std::size_t> largestFirst =
        LargestFirst(pieces.size(), [&](std::size_t i) { return input.pieces[i].mesh->indices.size(); });
    ParallelFor(pieces.size(), [&](std::size_t at) {
        const std::size_t i = largestFirst[at];
        const BakeInput::Piece& source = input.pieces[i];
        const std::size_t triangles = firstTriangle[i + 1] - firstTriangle[i];
        Piece& piece = pieces[i];
        piece.source = &source;
        piece.mesh = {std::span(arrays.vertices).subspan(firstVertex[i], firstVertex[i + 1] - firstVertex[i]),
                      std::span(arrays.indices).subspan(firstTriangle[i] * 3, triangles * 3)};
        source.mesh->WriteMoved(source.toWorld, piece.mesh.vertices, piece.mesh.indices);
        const std::span<Face> room = std::span(arrays.faces).subspan(firstTriangle[i], triangles);
        piece.faces = room.first(
            FindFaces(piece.mesh, std::span(arrays.faceIndices).subspan(firstTriangle[i] * 3, triangles * 3), room));
        casterCounts[i] = CollectCasters(piece, std::span(casters).subspan(firstTriangle[i], triangles));
    });
    // Each piece's casters moved down after the previous piece's.
    std::size_t casterCount = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto first = casters.begin() + static_cast<std::ptrdiff_t>(firstTriangle[i]);
        std::copy(first, first + static_cast<std::ptrdiff_t>(casterCounts[i]),
                  casters.begin() + static_cast<std::ptrdiff_t>(casterCount));
        casterCount += casterCounts[i];
    }
    casters.resize(casterCount);
    return pieces;
}

/// Whether a face is the underside of something that stands on the ground, or of the ground itself.
bool IsUnderside(const Face& face, const RayScene& rays) {
    constexpr float Reach = 100;
    if (face.normal.y > -0.95f)
        return false;
    return std::ranges::none_of(std::array{Vec2(0.5f), Vec2(0.1f, 0.2f), Vec2(0.9f, 0.8f)}, [&](Vec2 share) {
        const auto below = rays.Nearest(face.PointAt(share) + face.normal * LightSampler::Lift, face.normal, Reach);
        return below && below->normal.y > 0;
    });
}

std::vector<const Face*> ChooseCharts(std::vector<Piece>& pieces, const RayScene& rays) {
    std::vector<const Face*> charted;
    for (Piece& piece : pieces) {
        piece.charts.reserve(piece.faces.size());
        for (const Face& face : piece.faces) {
            const bool wanted = !piece.source->isBackdrop && std::max(face.size.x, face.size.y) >= SmallestChart &&
                                piece.Glow(face.indices[0]) == 0 && !IsUnderside(face, rays);
            piece.charts.push_back(wanted ? static_cast<std::uint32_t>(charted.size()) : Unused);
            if (wanted)
                charted.push_back(&face);
        }
    }
    return charted;
}

Vec4 LightVertex(const Vertex& vertex, const Face& face, const LightSampler& sampler,
                 const std::vector<LocalLight>& lamps) {
    // Corners are often sunk into a neighbour; a little way towards the middle they are in the open.
    const Vec3 inwards = glm::clamp((face.PointAt(Vec2(0.5f)) - vertex.position) * 0.2f, -0.1f, 0.1f);
    const Vec3 point = vertex.position + inwards + vertex.normal * (2 * LightSampler::Lift);
    const float facing = sampler.SunFacing(vertex.normal);
    const float openness = sampler.Openness(point, vertex.normal, VertexOcclusionRays, VertexOcclusionDistance);
    const Vec3 light = sampler.Ambient(vertex.normal) + sampler.LampLight(point, vertex.normal, lamps);
    return {light * glm::mix(1.0f, openness, 0.6f), facing > 0 && sampler.SeesSun(point) ? facing : 0};
}

Vec4 LightSmallFace(const Piece& piece, const Vertex& vertex, const Face& face, const LightSampler& sampler,
                    const std::vector<LocalLight>& lamps) {
    // What glows is shaded a little all the same, or it would show as a flat patch.
    const Vec4 glowing(Vec3(0.94f + 0.06f * vertex.normal.y - 0.08f * std::abs(vertex.normal.x)), 0);
    if (vertex.glow >= 1)
        return glowing;
    const Vec4 lit = piece.source->isBackdrop ? Vec4(sampler.Ambient(vertex.normal), sampler.SunFacing(vertex.normal))
                                              : LightVertex(vertex, face, sampler, lamps);
    return glm::mix(lit, glowing, vertex.glow);
}

/// Everything of the vertices but the light of those lit on their own, which is left to LightVertices. They go after
/// the ones in `finishedVertices`, and the faces' indices then refer to them there.
void FinishVertices(Piece& piece, std::vector<StaticVertex>& finishedVertices, const Lightmap& lightmap,
                    const LightSampler& sampler) {
    const Material& material = piece.source->material;
    const Vec4 materialColor = material.color.Rgba();

    const auto finish = [&](std::uint32_t index, std::uint32_t faceIndex, std::uint32_t chart) {
        const Face& face = piece.faces[faceIndex];
        const Vertex& vertex = piece.mesh.vertices[index];
        const Vec2 uv =
            material.tile > 0 ? Geometry::ProjectAlongAxis(vertex.position, face.normal) / material.tile : vertex.uv;
        Vec2 lightmapUv = lightmap.NeutralCoordinates();
        Vec4 light(1, 1, 1, 0);
        if (chart != Unused) {
            lightmapUv = lightmap.Coordinates(chart, face.ShareOf(vertex.position));
            light.a = sampler.SunFacing(vertex.normal);
        } else if (material.shading == Shading::Lit) {
            piece.sampled.push_back({static_cast<std::uint32_t>(finishedVertices.size()), index, faceIndex});
        }
        finishedVertices.push_back({vertex.position, vertex.normal,
                                    Vec4(uv * material.textureScale + material.textureOffset, lightmapUv),
                                    vertex.color.Rgba() * materialColor, light});
        return static_cast<std::uint32_t>(finishedVertices.size() - 1);
    };

    // Faces share a vertex unless they need their own texture or lightmap coordinates.
    std::vector<std::uint32_t> finished(piece.mesh.vertices.size(), Unused);
    std::vector<std::size_t> finishedFor(piece.mesh.vertices.size());
    for (std::size_t i = 0; i < piece.faces.size(); ++i) {
        const std::size_t owner = piece.charts[i] != Unused || material.tile > 0 ? i : piece.faces.size();
        for (std::uint32_t& index : piece.faces[i].indices) {
            if (finished[index] == Unused || finishedFor[index] != owner) {
                finished[index] = finish(index, static_cast<std::uint32_t>(i), piece.charts[i]);
                finishedFor[index] = owner;
            }
            index = finished[index];
        }
    }
}

/// Lights the vertices that FinishVertices left to be lit on their own.
void LightVertices(Piece& piece, std::vector<StaticVertex>& finishedVertices, const LightSampler& sampler) {
    if (piece.sampled.empty())
        return;
    Bounds box;
    for (const Vertex& vertex : piece.mesh.vertices)
        box.Add(vertex.position);
    const std::vector<LocalLight> lamps = sampler.LampsNear(box);
    for (const Piece::Sampled& sampled : piece.sampled)
        finishedVertices[sampled.vertex].light =
            LightSmallFace(piece, piece.mesh.vertices[sampled.source], piece.faces[sampled.face], sampler, lamps);
}

/// What is left of a material once its colour and coordinates are in the vertices.
Material BatchMaterial(const Material& material) {
    Material shared;
    shared.mainTexture = material.mainTexture;
    shared.blend = material.IsTransparent() && material.blend != Blend::Additive ? Blend::Alpha : material.blend;
    shared.twoSided = material.twoSided;
    shared.fog = material.fog;
    return shared;
}

struct MaterialGroups {
    std::vector<Material> shared;
    std::vector<std::size_t> triangleCounts;
    /// Indices into the two above.
    std::vector<std::size_t> ofPiece;
};

MaterialGroups GroupByMaterial(const std::vector<Piece>& pieces) {
    MaterialGroups groups;
    for (const Piece& piece : pieces) {
        const Material material = BatchMaterial(piece.source->material);
        const auto slot = static_cast<std::size_t>(std::ranges::find(groups.shared, material) - groups.shared.begin());
        if (slot == groups.shared.size()) {
            groups.shared.push_back(material);
            groups.triangleCounts.push_back(0);
        }
        groups.triangleCounts[slot] += piece.mesh.TriangleCount();
        groups.ofPiece.push_back(slot);
    }
    return groups;
}

/// Where a face's triangles are drawn: batches come in the order of these.
struct BatchKey {
    std::size_t material;
    bool isGround;
    int cellX;
    int cellZ;

    auto operator<=>(const BatchKey&) const = default;
};

/// Lays the faces' indices out batch by batch, over the finished vertices of all the pieces: batches in the order of
/// their keys, and in each the faces in the order of the pieces and of their faces. The batches are counted first, so
/// that each index is written once, straight to its place.
void Merge(const std::vector<Piece>& pieces, StaticMesh& mesh) {
    const MaterialGroups materials = GroupByMaterial(pieces);
    std::map<BatchKey, std::uint32_t> batchOf;
    std::vector<std::uint32_t> sizes;
    // The batch of each face, piece after piece.
    std::vector<std::uint32_t> faceBatches;
    faceBatches.reserve(std::transform_reduce(pieces.begin(), pieces.end(), std::size_t{0}, std::plus(),
                                              [](const Piece& piece) { return piece.faces.size(); }));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::size_t slot = materials.ofPiece[i];
        const bool byCell =
            materials.triangleCounts[slot] > LargestWholeBatch || materials.shared[slot].IsTransparent();
        for (const Face& face : pieces[i].faces) {
            const Vec3 cell = byCell ? glm::floor(face.PointAt(Vec2(0.5f)) / CellSize) : Vec3(0);
            const bool isGround = face.normal.y > 0.9f && face.size.x * face.size.y >= SmallestGround;
            const auto [at, added] = batchOf.try_emplace({slot, isGround, int(cell.x), int(cell.z)},
                                                         static_cast<std::uint32_t>(sizes.size()));
            if (added)
                sizes.push_back(0);
            sizes[at->second] += static_cast<std::uint32_t>(face.indices.size());
            faceBatches.push_back(at->second);
        }
    }

    // Where each batch starts, in the order of the keys.
    std::vector<std::uint32_t> next(sizes.size());
    std::uint32_t total = 0;
    for (const auto& [key, batch] : batchOf) {
        next[batch] = total;
        mesh.batches.push_back({materials.shared[key.material], {}, key.isGround, total, sizes[batch]});
        total += sizes[batch];
    }
    std::vector<std::uint32_t> order(sizes.size());
    for (std::uint32_t rank = 0; const auto& entry : batchOf)
        order[entry.second] = rank++;

    mesh.indices.resize(total);
    std::size_t face = 0;
    for (const Piece& piece : pieces) {
        for (const Face& pieceFace : piece.faces) {
            const std::uint32_t batch = faceBatches[face++];
            Bounds& bounds = mesh.batches[order[batch]].bounds;
            std::uint32_t& at = next[batch];
            for (const std::uint32_t index : pieceFace.indices) {
                mesh.indices[at++] = index;
                bounds.Add(mesh.vertices[index].position);
            }
        }
    }
}

} // namespace

struct BakedScene::Placement::Pieces {
    PlacedArrays arrays;
    std::vector<Piece> pieces;
    std::vector<RayScene::Triangle> casters;
    /// What a stored tree must hold, in the order in which it is compared.
    std::optional<RayScene::Sorted> sortedCasters;
};

BakedScene::Placement::Placement(const BakeInput& input) : pieces(std::make_unique<Pieces>()) {
    pieces->pieces = PlacePieces(input, pieces->arrays, pieces->casters);
    pieces->sortedCasters.emplace(pieces->casters);
}

BakedScene::Placement::Placement(Placement&&) noexcept = default;
BakedScene::Placement& BakedScene::Placement::operator=(Placement&&) noexcept = default;
BakedScene::Placement::~Placement() = default;

BakedScene::BakedScene(const BakeInput& input, Lighting lighting, BakeSettings settings)
    : BakedScene(Placement(input), std::move(lighting), settings) {}

BakedScene::BakedScene(Placement placement, Lighting lighting, BakeSettings settings)
    : lighting(std::move(lighting)), settings(settings) {
    Make(*placement.pieces, nullptr);
}

BakedScene::BakedScene(Placement placement, Lighting lighting, BakeSettings settings, Light stored)
    : lighting(std::move(lighting)), settings(settings) {
    Make(*placement.pieces, &stored);
}

void BakedScene::Make(Placement::Pieces& placed, Light* stored) {
    std::vector<Piece>& pieces = placed.pieces;
    // A stored tree is compared with the casters while the rest is made. Until then it is only known to be a tree
    // whose nodes a ray meets once at most, so that a crafted one costs at most a walk of its file for each ray.
    std::future<bool> holdsCasters;
    if (!stored) {
        rays = RayScene(placed.casters);
    } else {
        rays = std::move(stored->rays);
        holdsCasters = std::async(std::launch::async, [&] { return rays.Holds(*placed.sortedCasters); });
    }
    const LightSampler sampler{rays, lighting, settings};

    const std::vector<const Face*> charted = ChooseCharts(pieces, rays);
    Lightmap lightmap;
    if (!stored) {
        lightmap = Lightmap::Bake(charted, sampler);
    } else {
        lightmap = Lightmap::Lay(charted, settings.texelsPerMetre);
        const Bitmap& picture = stored->lightmap;
        if (picture.width != lightmap.bitmap.width || picture.height != lightmap.bitmap.height ||
            picture.format != PixelFormat::Rgba ||
            picture.bytes.size() != std::size_t(picture.width) * std::size_t(picture.height) * 4)
            throw Unfit("its lightmap is not of the size that the map's charts take");
        lightmap.bitmap = std::move(stored->lightmap);
    }
    // The vertices are finished straight into the merged mesh, piece after piece. A few tens of thousands of them take
    // less time on one core than waking the others would.
    auto merged = std::make_shared<StaticMesh>();
    std::vector<StaticVertex>& vertices = merged->vertices;
    vertices.reserve(std::transform_reduce(pieces.begin(), pieces.end(), std::size_t{0}, std::plus(),
                                           [](const Piece& piece) { return piece.mesh.vertices.size(); }));
    for (Piece& piece : pieces)
        FinishVertices(piece, vertices, lightmap, sampler);

    std::vector<std::size_t> firstSampled(pieces.size() + 1);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        firstSampled[i + 1] = firstSampled[i] + pieces[i].sampled.size();
    if (!stored) {
        ParallelFor(pieces.size(), [&](std::size_t i) { LightVertices(pieces[i], vertices, sampler); });
        vertexLight.reserve(firstSampled.back());
        for (const Piece& piece : pieces)
            for (const Piece::Sampled& sampled : piece.sampled)
                vertexLight.push_back(vertices[sampled.vertex].light);
    } else {
        if (stored->vertexLight.size() != firstSampled.back())
            throw Unfit("it lights another number of vertices than the map has");
        // Written so that a NaN fails it.
        const float brightest = sampler.Brightest();
        const auto isLight = [&](Vec4 light) {
            return std::abs(light.r) <= brightest && std::abs(light.g) <= brightest && std::abs(light.b) <= brightest &&
                   std::abs(light.a) <= 1;
        };
        if (!std::ranges::all_of(stored->vertexLight, isLight))
            throw Unfit("a vertex is lit beyond what the map's lights give");
        vertexLight = std::move(stored->vertexLight);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = 0; j < pieces[i].sampled.size(); ++j)
                vertices[pieces[i].sampled[j].vertex].light = vertexLight[firstSampled[i] + j];
    }

    if (holdsCasters.valid() && !holdsCasters.get())
        throw Unfit("its shadow casters are not the map's");

    Merge(pieces, *merged);
    merged->lightmap = std::move(lightmap.bitmap);
    mesh = std::move(merged);
}

LightProbe BakedScene::Probe(Vec3 point) const {
    const LightSampler sampler{rays, lighting, settings};
    LightProbe probe;
    probe.sun = lighting.HasSun() && sampler.SeesSun(point) ? 1 : 0;
    for (const LocalLight& lamp : lighting.baked)
        if (lamp.Reach(point) > 0 && sampler.SeesLamp(point, lamp))
            probe.Add(lamp, point);
    return probe;
}

} // namespace gloomers
