#pragma once

namespace gloomers {

enum class AnisotropicFiltering {
    Off,
    On,      ///< Mildly, on the repeating textures of floors and walls.
    ForcedOn ///< As strongly as the device can, on every texture.
};

/// How frames are drawn. Changes show in the next frame; what the device cannot do is lowered to what it can.
struct PipelineSettings {
    /// Size of the 3D picture relative to the screen. The UI is always drawn at full size.
    float renderScale = 1;
    /// Zero and one both mean no multisampling.
    int msaaSampleCount = 1;
    /// Without multisampling, blends across the edges of the 3D picture in one pass after it is drawn: most of what
    /// four samples give, at a small part of their cost in memory and, when the processor draws, in time.
    bool smoothEdges = false;

    /// Shadows of moving things, cast by the sun. Where there are none, blob shadows stand in.
    bool mainLightShadows = false;
    int mainLightShadowResolution = 1024;
    /// Shadows of baked point and spot lights.
    bool additionalLightShadows = true;
    int additionalLightShadowResolution = 1024;
    /// Metres from the camera within which moving things cast shadows.
    float shadowDistance = 30;
    /// One to four maps share the resolution; nearer ones cover less ground.
    int shadowCascadeCount = 1;
    bool softShadows = true;

    /// Keeps light above white until post-processing, where it feeds the bloom.
    bool hdr = false;
    /// Grades colours before they are cut off at white.
    bool hdrGrading = false;
    /// Entries along each edge of the grading table; below two, nothing is graded.
    int gradingLutSize = 16;

    /// Lights that are not baked and may shine on the map at once: at most two.
    int pixelLightCount = 2;
    /// Scales the distance at which models change to their simpler meshes.
    float lodBias = 1;
};

/// The quality levels, each with its own pipeline settings, and the texture settings that all levels share.
class Quality {
public:
    static constexpr int LevelCount = 4;

    Quality();
    static Quality& Get();

    int Level() const { return level; }
    /// Clamped to the levels there are.
    void SetLevel(int newLevel);
    /// The settings of the current level.
    PipelineSettings& Pipeline() { return pipelines[level]; }

    /// How many of the largest mipmaps of textures in the world are left out.
    int textureMipmapLimit = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Off;

private:
    int level = LevelCount - 1;
    PipelineSettings pipelines[LevelCount];
};

} // namespace gloomers
