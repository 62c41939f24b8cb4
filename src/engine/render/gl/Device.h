#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlObject.h"

#include <glm/gtc/type_ptr.hpp>

namespace gloomers {

/// What the current GL context can do.
struct DeviceLimits {
    int maxSamples = 1;
    int maxTextureSize = 2048;
    float maxAnisotropy = 1;
    bool drawsHalfFloats = false;
    /// Whether the processor does the drawing, for want of a GPU.
    bool isSoftware = false;

    static DeviceLimits Query();
};

namespace Gl {

inline void Set(GLint uniform, float value) {
    glUniform1f(uniform, value);
}
inline void Set(GLint uniform, Vec2 value) {
    glUniform2fv(uniform, 1, glm::value_ptr(value));
}
inline void Set(GLint uniform, Vec3 value) {
    glUniform3fv(uniform, 1, glm::value_ptr(value));
}
inline void Set(GLint uniform, Vec4 value) {
    glUniform4fv(uniform, 1, glm::value_ptr(value));
}
inline void Set(GLint uniform, const glm::mat3& value) {
    glUniformMatrix3fv(uniform, 1, GL_FALSE, glm::value_ptr(value));
}
inline void Set(GLint uniform, const Mat4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(value));
}

void Switch(GLenum capability, bool on);
/// Sets blending, culling and depth as a material asks.
void ApplyState(const Material& material);
/// Binds a texture that has its own filter settings.
void BindPlain(int unit, GLuint texture, GLenum kind = GL_TEXTURE_2D);
/// Makes the bound texture clamp at its edges, without mipmaps.
void SetPlainFilter(GLint filter, GLenum kind = GL_TEXTURE_2D);

} // namespace Gl
} // namespace gloomers
