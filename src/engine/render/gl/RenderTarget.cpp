#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/gl/Device.h"

namespace gloomers {
namespace {

void AttachBuffer(GLuint buffer, GLenum attachment, GLenum storage, const RenderTarget::Format& format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples > 1 ? format.samples : 0, storage, format.width,
                                     format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

RenderTarget::RenderTarget(Format format) : format(format) {
    const GLenum storage = format.halfFloat ? GL_RGBA16F : GL_RGBA8;
    Gl::BindPlain(0, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, format.width, format.height);
    Gl::SetPlainFilter(GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (format.samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled);
        AttachBuffer(sampledColor, GL_COLOR_ATTACHMENT0, storage, format);
    }
    if (format.depth)
        AttachBuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The device cannot draw a picture of {}x{}", format.width, format.height));
}

RenderTarget& RenderTarget::Ensure(std::unique_ptr<RenderTarget>& target, Format format) {
    if (!target || target->format != format) {
        target.reset();
        target = std::make_unique<RenderTarget>(format);
    }
    return *target;
}

void RenderTarget::Resolve() const {
    if (format.samples <= 1)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
    glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, format.width, format.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace gloomers
