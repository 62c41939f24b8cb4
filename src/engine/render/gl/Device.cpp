/*
 * Asks the GL context what it can do, and wraps the few state changes that the render passes
 * share. Query needs a current context.
 */
#include "engine/render/gl/Device.h"

#include <GLES2/gl2ext.h>

#include <string_view>

namespace gloomers {
namespace {

bool Mentions(GLenum description, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(description));
    // glGetString gives null when it fails, and that counts as not mentioned.
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

} // namespace

DeviceLimits DeviceLimits::Query() {
    const auto has = [](std::string_view extension) { return Mentions(GL_EXTENSIONS, extension); };

    DeviceLimits limits;
    glGetIntegerv(GL_MAX_SAMPLES, &limits.maxSamples);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.maxTextureSize);
    // Without the extension, asking would be a GL error, so the limit keeps its default of 1.
    if (has("GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &limits.maxAnisotropy);
    limits.drawsHalfFloats = has("GL_EXT_color_buffer_float") || has("GL_EXT_color_buffer_half_float");
    limits.isSoftware = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    return limits;
}

namespace Gl {

void Switch(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

void ApplyState(const Material& material) {
    Switch(GL_BLEND, material.IsTransparent());
    Switch(GL_CULL_FACE, !material.twoSided);
    Switch(GL_DEPTH_TEST, material.depthTest);
    // Transparent things are still tested against the depth of opaque ones, but leave none
    // themselves, so they do not hide what is drawn behind them later.
    glDepthMask(material.IsTransparent() ? GL_FALSE : GL_TRUE);
}

void BindPlain(int unit, GLuint texture, GLenum kind) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, texture);
    // A sampler object would override the texture's own filter settings. The unit stays active, so
    // texture calls that follow act on this texture.
    glBindSampler(unit, 0);
}

void SetPlainFilter(GLint filter, GLenum kind) {
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, filter);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(kind, wrap, GL_CLAMP_TO_EDGE);
}

} // namespace Gl
} // namespace gloomers
