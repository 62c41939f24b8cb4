#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace gloomers {

/// A linked GL program. Sources are GLSL ES 3.00 without the version line; floats default to high precision.
class ShaderProgram {
public:
    /// Throws with the compiler's message. `defines` is put in front of both sources.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept : program(std::exchange(other.program, 0)) {}
    ShaderProgram& operator=(ShaderProgram&&) = delete;

    /// From `assets/shaders/<vertexName>.vert` and `<fragmentName>.frag`.
    static ShaderProgram Load(const std::string& vertexName, const std::string& fragmentName,
                              std::string_view defines = {});

    /// Lets the driver free what compiling took, where programs were linked since the last call. Call it at the end
    /// of a frame: a later program costs the compiler's start again.
    static void ReleaseCompiler();

    void Use() const;
    /// -1, which GL ignores, for a uniform that the program does not use.
    int Uniform(const char* name) const;
    unsigned Handle() const { return program; }

private:
    unsigned program = 0;
};

} // namespace gloomers
