#pragma once

#include "engine/render/gl/GlObject.h"

#include <memory>

namespace gloomers {

/// A framebuffer and its size in pixels.
struct Output {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;

    void Bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
    }
};

/// A picture off the screen that can be drawn into and then read as a texture.
class RenderTarget {
public:
    struct Format {
        int width = 1;
        int height = 1;
        int samples = 1;
        bool halfFloat = false;
        bool depth = true;

        bool operator==(const Format&) const = default;
    };

    /// Throws when the device refuses the format.
    explicit RenderTarget(Format format);

    /// Returns `target`, made anew unless it has the format already.
    static RenderTarget& Ensure(std::unique_ptr<RenderTarget>& target, Format format);

    const Format& GetFormat() const { return format; }
    Output GetOutput() const { return {format.samples > 1 ? sampled : plain, format.width, format.height}; }
    /// Merges the samples of what was drawn into `Color`. May change the bound framebuffer.
    void Resolve();
    GLuint Color() const { return color; }
    /// Merges the samples straight into an output of the same size. False when the output's format does not allow it.
    bool ResolveTo(const Output& output) const;

private:
    void AddColorTexture();

    Format format;
    bool hasColorTexture = false;
    GlTexture color;
    GlFramebuffer plain;
    GlRenderbuffer sampledColor;
    GlRenderbuffer depth;
    GlFramebuffer sampled;
};

} // namespace gloomers
