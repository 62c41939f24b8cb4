/*
 * Builds GL programs from a vertex and a fragment source, compiled with the same defines. Compile
 * errors are collected but not acted on until linking fails; then they go into the exception along
 * with the linker's log. The compiled stages are dropped right after linking, and a flag shared by
 * all programs records that the compiler was used, for ReleaseCompiler to read.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/storage/Assets.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace gloomers {
namespace {

using InfoLog = std::array<char, 2048>;

/// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version must come first, and the line directive makes complaints count from the top of
    // the source file rather than from the added lines.
    const std::string text =
        std::string("#version 300 es\nprecision highp float;\n").append(defines).append("\n#line 1\n").append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL frees it once DetachStages takes it off the program.
    glDeleteShader(shader);
    return log.data();
}

/// Frees the compiled stages, which are far larger than the linked program.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders)
        glDetachShader(program, shader);
}

} // namespace

namespace {

/// Whether programs were linked since the compiler was last released.
bool compiled = false;

} // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : program(glCreateProgram()) {
    compiled = true;
    std::string complaints = AttachStage(program, GL_VERTEX_SHADER, defines, vertexSource);
    complaints += AttachStage(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    DetachStages(program);
    if (linked == GL_TRUE)
        return;
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // The destructor does not run for an object whose constructor throws.
    glDeleteProgram(program);
    throw std::runtime_error("A shader does not compile: " + complaints + log.data());
}

ShaderProgram::~ShaderProgram() {
    // A moved-from object holds 0, which GL ignores.
    glDeleteProgram(program);
}

ShaderProgram ShaderProgram::Load(const std::string& vertexName, const std::string& fragmentName,
                                  std::string_view defines) {
    return {Assets::Read("shaders/" + vertexName + ".vert"), Assets::Read("shaders/" + fragmentName + ".frag"),
            defines};
}

void ShaderProgram::ReleaseCompiler() {
    // The software driver keeps several MB of the compiler's own functions until asked to let them go.
    if (std::exchange(compiled, false))
        glReleaseShaderCompiler();
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

int ShaderProgram::Uniform(const char* name) const {
    // Looked up by name on each call. Setting the value acts on the program in use, so Use comes
    // first.
    return glGetUniformLocation(program, name);
}

} // namespace gloomers
