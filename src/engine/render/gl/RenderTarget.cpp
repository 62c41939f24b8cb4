/*
 * Makes pictures off the screen and copies them out. With one sample, drawing goes straight into a
 * texture; with more, it goes into renderbuffers, and the texture is made on the first Resolve,
 * which merges the samples into it by a blit. ResolveTo is that blit, open to other outputs of
 * equal size.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/gl/Device.h"

#include <fmt/core.h>

#include <stdexcept>

namespace gloomers {
namespace {

GLenum ColorStorage(const RenderTarget::Format& format) {
    return format.halfFloat ? GL_RGBA16F : GL_RGBA8;
}

void AttachBuffer(GLuint buffer, GLenum attachment, GLenum storage, const RenderTarget::Format& format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples > 1 ? format.samples : 0, storage, format.width,
                                     format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

RenderTarget::RenderTarget(Format format) : format(format) {
    if (format.samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled);
        AttachBuffer(sampledColor, GL_COLOR_ATTACHMENT0, ColorStorage(format), format);
    } else {
        AddColorTexture();
    }
    // Relies on either branch above leaving its framebuffer bound.
    if (format.depth)
        AttachBuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The device cannot draw a picture of {}x{}", format.width, format.height));
}

RenderTarget& RenderTarget::Ensure(std::unique_ptr<RenderTarget>& target, Format format) {
    if (!target || target->format != format) {
        // The old picture goes first, so that the two never take memory at once; if making the new
        // one throws, the target stays empty.
        target.reset();
        target = std::make_unique<RenderTarget>(format);
    }
    return *target;
}

void RenderTarget::AddColorTexture() {
    hasColorTexture = true;
    Gl::BindPlain(0, color);
    // This storage cannot be resized, so another size takes another RenderTarget.
    glTexStorage2D(GL_TEXTURE_2D, 1, ColorStorage(format), format.width, format.height);
    Gl::SetPlainFilter(GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

void RenderTarget::Resolve() {
    if (format.samples <= 1)
        return;
    if (!hasColorTexture)
        AddColorTexture();
    ResolveTo({plain, format.width, format.height});
}

bool RenderTarget::ResolveTo(const Output& output) const {
    if (output.width != format.width || output.height != format.height)
        return false;
    // Clears an earlier error, so that the check after the blit speaks of the blit alone. A
    // multisampled half-float picture, for one, cannot be merged into an 8-bit output.
    glGetError();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GetOutput().framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output.framebuffer);
    glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, format.width, format.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return glGetError() == GL_NO_ERROR;
}

} // namespace gloomers
