/*
 * Lights flat faces texel by texel and packs the results into one picture: the colour channels
 * hold ambient and lamp light darkened by occlusion, the alpha channel the share of the sun that
 * is seen. Sizes and places are settled first, from the faces and the density alone, so that Lay
 * can give the layout without casting a ray. Bake then takes every chart through three passes over
 * bands of rows: cast, smooth, write. A pass must be complete before the next begins, since
 * smoothing and writing also read rows of neighbouring bands.
 */
#include "engine/render/bake/Lightmap.h"

#include "engine/core/Log.h"
#include "engine/render/bake/ParallelFor.h"
#include "engine/render/bake/StaticMesh.h"

#include <algorithm>
#include <numeric>

namespace gloomers {
namespace {

using Point = glm::ivec2;

constexpr int AtlasWidth = Lightmap::Width;
constexpr float TexelBudget = 900'000;
constexpr float ChartTexelBudget = 400'000;
/// Each chart repeats its outermost texels once more, for samples that fall just outside its face.
constexpr int Gutter = 1;
constexpr int NeutralSize = 4;
/// Occlusion changes slowly, and is found only at every so many texels.
constexpr int OcclusionStep = 3;
constexpr int OcclusionRays = 10;
constexpr int RowsPerJob = 16;

/// Values at evenly spaced points of a face, edges included.
template <class T>
struct Grid {
    // At least 2 along each axis, or Share would divide by zero.
    Point size{0};
    std::vector<T> values;

    Grid() = default;
    explicit Grid(Point size) : size(size), values(static_cast<std::size_t>(size.x) * size.y, T(0)) {}

    T& At(Point point) { return values[static_cast<std::size_t>(point.y) * size.x + point.x]; }
    const T& Clamped(Point point) const {
        point = glm::clamp(point, Point(0), size - 1);
        return values[static_cast<std::size_t>(point.y) * size.x + point.x];
    }
    Vec2 Share(Vec2 point) const { return point / Vec2(size - 1); }

    // A tent filter: weights fall off linearly from the centre. With radius 1 the rows weigh 1 2
    // 1, 2 4 2 and 1 2 1, which sum to 16, the square of side = 4. Past the edge the outermost
    // values repeat, so the weights always sum to one.
    T Blurred(Point centre, int radius) const {
        T sum(0);
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                sum += Clamped(centre + Point(x, y)) * float((radius + 1 - std::abs(x)) * (radius + 1 - std::abs(y)));
        const auto side = float((radius + 1) * (radius + 1));
        return sum / (side * side);
    }

    // At a share of 1, `low` is already the last point and its neighbours lie outside the grid.
    // Clamped keeps those reads inside, and their weight is zero.
    T Interpolated(Vec2 share) const {
        const Vec2 at = share * Vec2(size - 1);
        const Point low(at);
        const Vec2 rest = at - Vec2(low);
        return glm::mix(glm::mix(Clamped(low), Clamped(low + Point(1, 0)), rest.x),
                        glm::mix(Clamped(low + Point(0, 1)), Clamped(low + 1), rest.x), rest.y);
    }
};

/// Lights one chart in steps. Each step works on a band of texel rows, and reads only what earlier steps wrote.
class ChartBaker {
public:
    // Keeps references to the face and the sampler, which must outlive the baker. The occlusion
    // grid has a node at both edges and at most OcclusionStep texels between nodes: 16 texels give
    // (16 + 1) / 3 + 1 = 6 nodes, and the smallest chart, 2 texels, still gets 2.
    ChartBaker(const Face& face, Lightmap::Chart chart, const LightSampler& sampler)
        : face(face), chart(chart), sampler(sampler), sun(chart.texels),
          rawOpenness((chart.texels + OcclusionStep - 2) / OcclusionStep + 1), openness(rawOpenness.size) {
        Bounds box;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
            box.Add(face.PointAt(corner));
        lamps = sampler.LampsNear(box);
        if (!lamps.empty())
            lampLight = Grid<Vec3>(chart.texels);
    }

    void CastRays(int firstRow) {
        // A face turned away from the sun casts no sun rays and stays at 0 throughout, so SoftSun
        // finds no shadow edge there either.
        const bool facesSun = sampler.SunFacing(face.normal) > 0;
        ForBand(sun.size, firstRow, [&](Point texel) {
            const Vec3 point = SamplePoint(sun.Share(texel));
            sun.At(texel) = facesSun && sampler.SeesSun(point);
            if (!lamps.empty())
                lampLight.At(texel) = sampler.LampLight(point, face.normal, lamps);
        });
        ForOcclusionBand(firstRow, [&](Point node) {
            rawOpenness.At(node) = sampler.Openness(SamplePoint(rawOpenness.Share(node)), face.normal, OcclusionRays,
                                                    sampler.settings.occlusionDistance);
        });
    }

    void SmoothOcclusion(int firstRow) {
        ForOcclusionBand(firstRow, [&](Point node) { openness.At(node) = rawOpenness.Blurred(node, 1); });
    }

    void Write(int firstRow, Bitmap& bitmap) const {
        const Vec3 ambient = sampler.Ambient(face.normal);
        ForBand(sun.size, firstRow, [&](Point texel) {
            Vec3 light = ambient;
            if (!lamps.empty())
                light += lampLight.Blurred(texel, sampler.settings.lampBlur);
            // Openness dims the ambient and lamp light together. The sun's share goes to alpha
            // without it.
            light *= openness.Interpolated(sun.Share(texel)) / StaticMesh::LightmapRange;
            const glm::ivec4 bytes(glm::min(Vec4(light, SoftSun(texel)), 1.0f) * 255.0f + 0.5f);
            // Only the first and last texels of a row or column reach into the gutter; a corner
            // texel fills four pixels. Jobs therefore never write the same pixel, and need no
            // lock.
            const Point from = texel - Point(glm::equal(texel, Point(0))) * Gutter;
            const Point to = texel + Point(glm::equal(texel, chart.texels - 1)) * Gutter;
            for (int y = from.y; y <= to.y; ++y)
                for (int x = from.x; x <= to.x; ++x)
                    std::copy_n(&bytes.x, 4, bitmap.At(chart.corner.x + x, chart.corner.y + y));
        });
    }

private:
    template <class Visit>
    static void ForRows(Point size, int from, int to, Visit visit) {
        for (int y = from; y < std::min(to, size.y); ++y)
            for (int x = 0; x < size.x; ++x)
                visit(Point(x, y));
    }

    template <class Visit>
    static void ForBand(Point size, int firstRow, Visit visit) {
        ForRows(size, firstRow, firstRow + RowsPerJob, visit);
    }

    template <class Visit>
    void ForOcclusionBand(int firstRow, Visit visit) const {
        // Maps texel rows to node rows so that neighbouring bands meet without gap or overlap. For
        // 40 texel rows and 14 node rows, the bands from 0, 16 and 32 take nodes 0 to 4, 5 to 10
        // and 11 to 13; ForRows cuts off the excess at the end.
        const auto scaled = [&](int row) { return row * openness.size.y / sun.size.y; };
        ForRows(openness.size, scaled(firstRow), scaled(firstRow + RowsPerJob), visit);
    }

    /// Kept a little inside the face's edges, where it meets other faces.
    Vec3 SamplePoint(Vec2 share) const {
        // On a 3 m side the margin is 0.03 / 3 = 0.01 of it. Sides under 6 cm are sampled at their
        // middle: without the cap of 0.5, the clamp's lower bound would pass its upper one.
        const Vec2 margin = glm::min(LightSampler::Lift / face.size, 0.5f);
        return face.PointAt(glm::clamp(share, margin, 1.0f - margin)) + face.normal * LightSampler::Lift;
    }

    /// At the edge of a shadow, more rays find how much of the texel is covered.
    float SoftSun(Point texel) const {
        static constexpr Vec2 Offsets[] = {{-0.7f, -0.3f}, {-0.3f, 0.7f}, {0.7f, 0.3f},   {0.3f, -0.7f},
                                           {-0.45f, 0.2f}, {0.2f, 0.45f}, {0.45f, -0.2f}, {-0.2f, -0.45f}};
        // The texel's own ray counts as one of nine samples: if it and four of the eight others
        // see the sun, the result is 5/9.
        float seen = sun.Clamped(texel);
        const auto differs = [&](int x, int y) { return sun.Clamped(texel + Point(x, y)) != sun.Clamped(texel); };
        if (!differs(1, 0) && !differs(-1, 0) && !differs(0, 1) && !differs(0, -1))
            return seen;
        for (const Vec2& offset : Offsets)
            seen += float(sampler.SeesSun(SamplePoint(sun.Share(Vec2(texel) + offset))));
        return seen / float(std::size(Offsets) + 1);
    }

    const Face& face;
    Lightmap::Chart chart;
    const LightSampler& sampler;
    std::vector<LocalLight> lamps;
    // 0 or 1 in a whole byte each, so that jobs on neighbouring rows never write to the same one,
    // as they could with packed bits.
    Grid<std::uint8_t> sun;
    Grid<Vec3> lampLight;
    Grid<float> rawOpenness;
    // Must be declared after rawOpenness, whose size it is constructed from.
    Grid<float> openness;
};

std::vector<Lightmap::Chart> SizeCharts(const std::vector<const Face*>& faces, float density) {
    float wanted = 1;
    for (const Face* face : faces)
        wanted += std::min(face->size.x * face->size.y * density * density, ChartTexelBudget);
    // Texels grow with the square of the density, hence the root: faces that want four times the
    // budget get half the density.
    const float thrift = std::min(1.0f, std::sqrt(TexelBudget / wanted));

    std::vector<Lightmap::Chart> charts;
    for (const Face* face : faces) {
        // A face of 100 m by 100 m at 10 texels a metre would want 1,000,000 texels, so it drops
        // to the root of 400,000 / 10,000, about 6.3 a metre, before thrift.
        const float own = std::min(density, std::sqrt(ChartTexelBudget / (face->size.x * face->size.y))) * thrift;
        // One more than the number of steps, as both edges carry a texel centre. Two is the least
        // that Grid::Share can divide by, and the upper limit lets a chart and its gutters fit in
        // an empty row.
        const Vec2 texels = glm::clamp(glm::round(face->size * own) + 1.0f, 2.0f, float(AtlasWidth - 2 * Gutter));
        charts.push_back({Point(0), Point(texels)});
    }
    return charts;
}

/// Lays the charts out in rows, the tallest first, and returns the height used.
int PackCharts(std::vector<Lightmap::Chart>& charts) {
    // Sorts indices rather than charts, because charts must stay in the order of the faces. The
    // stable sort keeps equal heights in that order too, so the same faces give the same layout.
    std::vector<std::size_t> order(charts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return charts[a].texels.y > charts[b].texels.y; });
    // The first row starts below the neutral patch, which keeps its place even when there are no
    // charts.
    Point cursor(0, NeutralSize);
    int top = NeutralSize;
    for (const std::size_t index : order) {
        const Point room = charts[index].texels + 2 * Gutter;
        if (cursor.x + room.x > AtlasWidth)
            cursor = {0, top};
        charts[index].corner = cursor + Gutter;
        cursor.x += room.x;
        top = std::max(top, cursor.y + room.y);
    }
    return top;
}

void WriteNeutralPatch(Bitmap& bitmap) {
    // Matches the scale that ChartBaker::Write divides by. The range must be above 1, since 256
    // does not fit in a byte.
    constexpr auto One = static_cast<std::uint8_t>(256 / StaticMesh::LightmapRange);
    constexpr std::uint8_t Neutral[] = {One, One, One, 255};
    for (int i = 0; i < NeutralSize * NeutralSize; ++i)
        std::copy_n(Neutral, 4, bitmap.At(i % NeutralSize, i / NeutralSize));
}

} // namespace

Lightmap Lightmap::Lay(const std::vector<const Face*>& faces, float texelsPerMetre) {
    Lightmap lightmap;
    lightmap.charts = SizeCharts(faces, texelsPerMetre);
    lightmap.bitmap.width = AtlasWidth;
    lightmap.bitmap.height = PackCharts(lightmap.charts);
    return lightmap;
}

Lightmap Lightmap::Bake(const std::vector<const Face*>& faces, const LightSampler& sampler) {
    Lightmap lightmap = Lay(faces, sampler.settings.texelsPerMetre);
    lightmap.bitmap = Bitmap(AtlasWidth, lightmap.bitmap.height);
    WriteNeutralPatch(lightmap.bitmap);
    Log::Info("Baking a lightmap of {} faces, {} texels high", faces.size(), lightmap.bitmap.height);

    struct Job {
        std::size_t chart;
        int firstRow;
    };
    std::vector<ChartBaker> bakers;
    std::vector<Job> jobs;
    bakers.reserve(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        bakers.emplace_back(*faces[i], lightmap.charts[i], sampler);
        // A chart of 40 rows becomes three jobs, from rows 0, 16 and 32, so that one large face is
        // shared between threads.
        for (int row = 0; row < lightmap.charts[i].texels.y; row += RowsPerJob)
            jobs.push_back({i, row});
    }
    // Each pass looks for a quit between its jobs (ParallelFor), and the bake ends with no lightmap if there is one.
    ParallelFor(jobs.size(), [&](std::size_t i) { bakers[jobs[i].chart].CastRays(jobs[i].firstRow); });
    ParallelFor(jobs.size(), [&](std::size_t i) { bakers[jobs[i].chart].SmoothOcclusion(jobs[i].firstRow); });
    ParallelFor(jobs.size(), [&](std::size_t i) { bakers[jobs[i].chart].Write(jobs[i].firstRow, lightmap.bitmap); });
    return lightmap;
}

Vec2 Lightmap::Coordinates(std::size_t chart, Vec2 share) const {
    // Shares 0 and 1 land on the centres of the outermost texels: with a corner at 1 and 10
    // texels, on 1.5 and 10.5.
    const Vec2 texel = Vec2(charts[chart].corner) + 0.5f + share * Vec2(charts[chart].texels - 1);
    return texel / Vec2(bitmap.width, bitmap.height);
}

Vec2 Lightmap::NeutralCoordinates() const {
    // The middle of the patch, where linear filtering at full size blends only neutral texels.
    return Vec2(NeutralSize) / 2.0f / Vec2(bitmap.width, bitmap.height);
}

} // namespace gloomers
