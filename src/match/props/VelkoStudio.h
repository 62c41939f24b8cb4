#pragma once

#include <string_view>

namespace gloomers {

/// The texture slots that level materials are authored with. The renderer's materials draw the main one only.
enum class VelkoStudioTexture {
    MainTexture,
    SpecularMap,
    EmissiveMap,
    DetailMap,
    LightmapTex,
    MatCapTexture,
    NormalMap,
    Layer1Texture,
    Layer2Texture,
    Layer3Texture,
    TransparencyMaskText,
    HeightColorsTex,
    ShadowOverlayTex,
    TopTex,
    NormalTopTex
};

/// The level of detail of the level's materials. A material with a `tile` size is a triplanar one.
namespace VelkoStudio {

inline constexpr std::string_view NAME = "VelkoStudio";
inline constexpr int NORMAL_LOD = 200;
inline constexpr int FALLBACK_LOD = 100;
inline constexpr int TRIPLANAR_UV_SCALE = 32;

/// Below NORMAL_LOD, models change to their simpler meshes that much nearer to the camera.
void SetShaderLOD(int lod);
void SetNormalShader();
void SetFallbackShader();
bool IsFallbackShader();

} // namespace VelkoStudio

} // namespace gloomers
