/*
 * Turns the items of a draw list into GL draw calls. Begin keeps the list and the fog and streams
 * the list's quads to the GPU; Draw and DrawBackdrop then read the view, the light and the fog
 * from there, so Begin has to come first. Both go through Prepare, which picks a shader variant
 * from the material, fills its uniforms and binds the texture and the geometry. The depth range is
 * set by the callers and put back to 0 to 1 before they return.
 */
#include "engine/render/gl/SurfacePass.h"

#include "engine/render/Geometry.h"

namespace gloomers {
namespace {

/// Held things are squeezed into this nearest share of the depth buffer, which the world all but never reaches.
constexpr float HeldDepth = 0.1f;
/// The share of the sun's light that still reaches a thing in the shade, from all around.
constexpr float ShadeBounce = 0.6f;

/// Whether `next` can be drawn in one call with a run of quads that ends at `endIndex`.
bool Continues(const DrawList::Item& run, std::size_t endIndex, const DrawList::Item& next) {
    // Quads join when their indices follow on without a gap. A run from index 12 with 6 indices
    // ends at 18, so the next item must start at 18.
    return !next.mesh && next.firstIndex == endIndex && next.held == run.held && next.material == run.material;
}

} // namespace

void SurfacePass::Begin(const DrawList& newList, FogUniforms newFog) {
    list = &newList;
    fog = newFog;
    if (!list->Quads().indices.empty())
        gpu.meshes.Stream(list->Quads());
}

void SurfacePass::Draw(const std::vector<const DrawList::Item*>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawList::Item& item = *items[i];
        Prepare(item);
        glDepthRangef(0, item.held ? HeldDepth : 1);
        std::size_t count = item.indexCount;
        // Prepare has run for the first item alone, so the quads taken in here share its uniforms.
        // The `++i` moves the outer loop past them.
        while (!item.mesh && i + 1 < items.size() && Continues(item, item.firstIndex + count, *items[i + 1]))
            count += items[++i]->indexCount;
        gpu.Draw(item.firstIndex, count);
    }
    glDepthRangef(0, 1);
}

void SurfacePass::DrawBackdrop(const SharedMesh& mesh, const Mat4& toWorld) {
    DrawList::Item item;
    item.mesh = &mesh;
    item.toWorld = toWorld;
    item.material.shading = Shading::Unlit;
    item.material.twoSided = true;
    item.material.fog = false;
    Prepare(item);
    glDepthMask(GL_FALSE);
    // Both ends are 1, so the whole mesh lands on the farthest depth. As no depth is written
    // either, later triangles cover earlier ones.
    glDepthRangef(1, 1);
    gpu.Draw(0, mesh->indices.size());
    glDepthRangef(0, 1);
}

void SurfacePass::Prepare(const DrawList::Item& item) {
    const Material& material = item.material;
    const bool textured = bool(material.mainTexture);
    const Program& program = programs.Get({{"LIT", material.shading == Shading::Lit},
                                           {"TEXTURE", textured},
                                           {"CUTOUT", textured && material.blend == Blend::Cutout},
                                           {"DISTANCE_FIELD", textured && material.shading == Shading::DistanceField}});
    program.shader.Use();
    Gl::Set(program.viewProjection, item.held ? list->GetView().heldViewProjection : list->GetView().viewProjection);
    Gl::Set(program.toWorld, item.toWorld);
    Gl::Set(program.uvTransform, Vec4(material.textureScale, material.textureOffset));
    Gl::Set(program.tint, material.color.Rgba());
    Gl::Set(program.flash, material.flash.Rgba());
    fog.Set(program.fog, program.fogColor, material);
    if (material.shading == Shading::Lit)
        SetLight(program, item);
    if (material.shading == Shading::DistanceField) {
        // Premultiplied, as the textures are: red at an alpha of 0.5 becomes (0.5, 0, 0, 0.5).
        Gl::Set(program.outlineColor, Vec4(material.outlineColor.Rgb(), 1) * material.outlineColor.a);
        Gl::Set(program.outlineWidth, material.outlineWidth);
    }
    if (textured)
        gpu.textures.Bind(material.mainTexture, 0, item.mesh ? Sampling::Repeated : Sampling::Clamped);
    if (item.mesh)
        gpu.meshes.Bind(*item.mesh);
    else
        gpu.meshes.BindStreamed();
    Gl::ApplyState(material);
    // A mirroring transform reverses the winding of triangles on screen, so the front side has to
    // switch too, or culling would remove the wrong faces.
    glFrontFace(Geometry::Mirrors(item.toWorld) ? GL_CCW : GL_CW);
}

void SurfacePass::SetLight(const Program& program, const DrawList::Item& item) const {
    const Lighting& lighting = list->GetLighting();
    // The floor keeps a thing that is scaled to zero from causing a division by zero.
    const float scale = std::max(Geometry::LargestScale(item.toWorld), 1e-6f);
    Gl::Set(program.normalToWorld, Geometry::NormalMatrix(item.toWorld / scale));
    Gl::Set(program.eye, list->GetView().position);
    Gl::Set(program.toSun, lighting.toSun);
    Gl::Set(program.sunColor, lighting.sunColor * item.light.sun);
    // Shade gets back part of the sunlight it loses. With a sky of 0.5, a green sun channel of 1
    // and `sun` at 0, this adds 0.5 * 1 * 0.6 * 1 = 0.3; in full sun it adds nothing.
    const Vec3 bounced = lighting.ambientSky * lighting.sunColor.g * ShadeBounce * (1 - item.light.sun);
    Gl::Set(program.ambientSky, lighting.ambientSky + bounced);
    Gl::Set(program.ambientGround, lighting.ambientGround + bounced);
    Gl::Set(program.toLamps, Geometry::UnitOr(item.light.toLamps, Vec3(0)));
    Gl::Set(program.lampColor, item.light.lampColor);
}

} // namespace gloomers
