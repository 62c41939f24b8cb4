/*
 * Draws the batches of the static scenes in view, each with a shader variant that holds just the
 * options the batch needs. Begin comes before the draws: it stores the list, fog and shadows,
 * picks the lamps and forgets which programs are prepared. An opaque draw lays down some depth
 * first and then shades roughly from near to far; a transparent one goes from far to near.
 * Uniforms shared by the whole frame are sent to a program the first time a batch uses it after
 * Begin.
 */
#include "engine/render/gl/StaticPass.h"

#include "engine/render/Quality.h"
#include "engine/render/bake/BakedScene.h"

#include <algorithm>
#include <tuple>

namespace gloomers {
namespace {

// Tied to the two lamp options in ProgramFor and to the array sizes of the lamp uniforms.
constexpr int MaxLamps = 2;
constexpr int TextureUnit = 0;
constexpr int LightmapUnit = 1;
constexpr int ShadowUnit = 2;

/// The moving lights that matter most to the picture.
std::vector<LocalLight> ChooseLamps(const DrawList& list) {
    std::vector<LocalLight> lamps = list.GetLighting().moving;
    std::erase_if(lamps, [&](const LocalLight& lamp) { return !list.Sees(lamp.position, lamp.range); });
    std::ranges::stable_sort(lamps, std::greater(), [&](const LocalLight& lamp) {
        // Weighs brightness and range against distance: a colour of length 2, a range of 10 and a
        // distance of 4 give 20 / 5 = 4. The added 1 keeps a lamp at the eye from dividing by
        // zero.
        return glm::length(lamp.color) * lamp.range / (1 + glm::distance(lamp.position, list.GetView().position));
    });
    const auto allowed = static_cast<std::size_t>(std::clamp(list.Pipeline().pixelLightCount, 0, MaxLamps));
    lamps.resize(std::min(lamps.size(), allowed));
    return lamps;
}

void SetLampUniforms(const ShaderProgram& shader, const std::vector<LocalLight>& lamps) {
    // Slots without a lamp stay zero, so that nothing of an earlier frame lingers in the uniforms.
    Vec4 places[MaxLamps]{};
    Vec4 cones[MaxLamps]{};
    Vec3 colors[MaxLamps]{};
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        places[i] = Vec4(lamps[i].position, 1 / (lamps[i].range * lamps[i].range));
        cones[i] = lamps[i].cone;
        colors[i] = lamps[i].color;
    }
    glUniform4fv(shader.Uniform("uLampPlace"), MaxLamps, &places[0].x);
    glUniform4fv(shader.Uniform("uLampCone"), MaxLamps, &cones[0].x);
    glUniform3fv(shader.Uniform("uLampColor"), MaxLamps, &colors[0].x);
}

/// In the order of drawing: what is near hides what is far before that is shaded.
std::vector<const StaticMesh::Batch*> VisibleBatches(const StaticMesh& mesh, const View& view, bool transparent) {
    std::vector<const StaticMesh::Batch*> visible;
    for (const StaticMesh::Batch& batch : mesh.batches)
        if (batch.material.IsTransparent() == transparent && view.frustum.Intersects(batch.bounds))
            visible.push_back(&batch);
    std::ranges::stable_sort(visible, {}, [&](const StaticMesh::Batch* batch) {
        const float distance = batch->bounds.DistanceTo(view.position);
        // Blending needs what lies behind to be drawn already, so batches at 5 and 12 m go 12
        // first, then 5.
        if (transparent)
            return std::tuple(false, -distance);
        // False sorts before true, so the ground comes last, with its highest batches first among
        // themselves.
        return std::tuple(batch->isGround, batch->isGround ? -batch->bounds.max.y : distance);
    });
    return visible;
}

} // namespace

StaticPass::Program::Program(const std::string& defines) : shader(ShaderProgram::Load("static", "static", defines)) {
    // Uniform calls act on the program in use. The units never change, so setting them once per
    // program is enough.
    shader.Use();
    glUniform1i(shader.Uniform("uTexture"), TextureUnit);
    glUniform1i(shader.Uniform("uLightmap"), LightmapUnit);
    glUniform1i(shader.Uniform("uShadowMap"), ShadowUnit);
}

void StaticPass::Begin(const DrawList& newList, FogUniforms newFog, std::optional<ShadowPass::Lookup> newShadows) {
    list = &newList;
    fog = newFog;
    shadows = newShadows;
    lamps = ChooseLamps(newList);
    prepared.clear();
}

void StaticPass::Draw(bool transparent) {
    if (shadows)
        Gl::BindPlain(ShadowUnit, shadows->map);
    glFrontFace(GL_CW);
    for (const BakedScene* scene : list->Statics()) {
        gpu.meshes.Bind(scene->GetMesh(), LightmapUnit);
        for (const StaticMesh::Batch* batch : VisibleBatches(*scene->GetMesh(), list->GetView(), transparent)) {
            // Also makes the program current, which setting the fog relies on.
            const Program& program = ProgramFor(*batch);
            fog.Set(program.fog, program.fogColor, batch->material);
            if (batch->material.mainTexture)
                gpu.textures.Bind(batch->material.mainTexture, TextureUnit, Sampling::Repeated);
            Gl::ApplyState(batch->material);
            gpu.Draw(batch->firstIndex, batch->indexCount);
        }
    }
}

void StaticPass::DrawDepth() {
    // Shares the vertex shader file with the colour pass: if the two placed a vertex differently,
    // the depth laid here could reject the very pixels it was drawn for.
    if (!depthProgram)
        depthProgram.emplace(ShaderProgram::Load("static", "depth"));
    depthProgram->Use();
    Gl::Set(depthProgram->Uniform("uViewProjection"), list->GetView().viewProjection);
    glFrontFace(GL_CW);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const BakedScene* scene : list->Statics()) {
        gpu.meshes.Bind(scene->GetMesh(), LightmapUnit);
        for (const StaticMesh::Batch* batch : VisibleBatches(*scene->GetMesh(), list->GetView(), false)) {
            // Only the batches around the eye come in no order from near to far; the others are sorted, and the
            // ground is drawn last, behind what stands on it, so that their depth first would save nothing. A
            // cutout's depth depends on its texture.
            if (batch->material.blend == Blend::Cutout || batch->isGround ||
                batch->bounds.DistanceTo(list->GetView().position) > 0)
                continue;
            Gl::ApplyState(batch->material);
            gpu.Draw(batch->firstIndex, batch->indexCount);
        }
    }
    // The mask is global, so left off it would keep the colour pass from drawing anything.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

const StaticPass::Program& StaticPass::ProgramFor(const StaticMesh::Batch& batch) {
    const bool shadowed = shadows && shadows->MayFallOn(batch.bounds);
    // A lamp that cannot reach the batch would add nothing but its cost to every pixel.
    const auto reaches = [&](std::size_t i) {
        return i < lamps.size() && batch.bounds.DistanceTo(lamps[i].position) < lamps[i].range;
    };
    // The answers form the bits of the variant's key, the first one highest: an opaque textured
    // batch in reach of the first lamp alone gives 100010, or 34.
    const Program& program = programs.Get({{"TEXTURE", bool(batch.material.mainTexture)},
                                           {"CUTOUT", batch.material.blend == Blend::Cutout},
                                           {"SHADOWS", shadowed},
                                           {"CASCADES", shadowed && shadows->cascadeCount > 1},
                                           {"FIRST_LAMP", reaches(0)},
                                           {"SECOND_LAMP", reaches(1)}});
    program.shader.Use();
    // Uniforms stay with their program, so one round per Begin will do. Addresses can be compared
    // because a std::map never moves its entries.
    if (std::ranges::find(prepared, &program) == prepared.end()) {
        prepared.push_back(&program);
        SetFrameUniforms(program.shader);
    }
    return program;
}

void StaticPass::SetFrameUniforms(const ShaderProgram& shader) const {
    Gl::Set(shader.Uniform("uViewProjection"), list->GetView().viewProjection);
    Gl::Set(shader.Uniform("uSunColor"), list->GetLighting().sunColor);
    SetLampUniforms(shader, lamps);
    // Without a lookup no variant is asked for with SHADOWS on, so these can keep their old
    // values.
    if (shadows) {
        Gl::Set(shader.Uniform("uWorldToSun"), shadows->worldToSun);
        glUniform4fv(shader.Uniform("uCascades"), ShadowPass::MaxCascades, &shadows->cascades[0].x);
        glUniform2fv(shader.Uniform("uTiles"), ShadowPass::MaxCascades, &shadows->tiles[0].x);
    }
}

} // namespace gloomers
