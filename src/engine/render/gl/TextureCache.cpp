#include "engine/render/gl/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/platform/Process.h"
#include "engine/render/PreparedTexture.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Device.h"

#include <GLES2/gl2ext.h>
#include <fcntl.h>
#include <stb_image.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <span>
#include <stdexcept>

namespace gloomers {
namespace {

constexpr long FramesUntilFreed = 3600;
constexpr long FramesUntilLargeIsFreed = 300;
constexpr int LargePixelCount = 400 * 400;
constexpr float MildAnisotropy = 4;

/// One triangle over the whole picture.
constexpr const char* OutsideVertex =
    "void main() { gl_Position = vec4(vec2(gl_VertexID % 2, gl_VertexID / 2) * 4.0 - 1.0, 0.0, 1.0); }";
constexpr const char* NoColour =
    "uniform lowp sampler2D picture; out vec4 colour; void main() { colour = texture(picture, vec2(0.5)); }";

void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgba[i + channel] = static_cast<std::uint8_t>((rgba[i + channel] * rgba[i + 3] + 127) / 255);
}

/// Fills the bound texture.
void Upload(Bitmap bitmap, bool withMipmaps) {
    const bool rgba = bitmap.format == PixelFormat::Rgba;
    if (rgba)
        Premultiply(bitmap.bytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, bitmap.width, bitmap.height, 0, rgba ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, bitmap.bytes.data());
    if (withMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    else
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

/// A file's bytes, mapped rather than copied: the upload is then their only copy.
class MappedFile {
public:
    explicit MappedFile(const std::string& file) {
        // Not blocking, and only a regular file: a FIFO in its place must not stall the frame.
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat status {};
        if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            if (descriptor >= 0)
                ::close(descriptor);
            throw std::runtime_error("it is missing, or no regular file");
        }
        size = static_cast<std::size_t>(status.st_size);
        address = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0) : nullptr;
        ::close(descriptor);
        if (address == MAP_FAILED)
            throw std::runtime_error("it cannot be read");
    }
    ~MappedFile() {
        if (address)
            ::munmap(address, size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {static_cast<const char*>(address), size}; }

private:
    void* address = nullptr;
    std::size_t size = 0;
};

/// Fills the bound texture with a prepared asset's levels from `first` on, all of them or only that one.
void UploadPrepared(std::span<const PreparedTexture::LevelView> levels, std::size_t first, bool withMipmaps) {
    levels = levels.subspan(first);
    const std::size_t count = withMipmaps ? levels.size() : 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < count; ++i)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, levels[i].width, levels[i].height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, levels[i].rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(count - 1));
}

/// An asset's levels made from its PNG, as the build makes them. The PNG is read as the prepared file is, and is no
/// larger than a picture that the game draws.
std::vector<PreparedTexture::Level> FromSource(const Texture& texture, int largestSide) {
    const MappedFile file(texture.File());
    const auto* const bytes = reinterpret_cast<const stbi_uc*>(file.Bytes().data());
    const int length = static_cast<int>(std::min<std::size_t>(file.Bytes().size(), INT_MAX));
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(bytes, length, &width, &height, nullptr))
        throw std::runtime_error("its PNG is missing or broken");
    if (std::max(width, height) > PreparedTexture::LargestSide)
        throw std::runtime_error("its PNG is larger than a picture that is drawn");
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, length, &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels)
        throw std::runtime_error("its PNG is broken");
    // Rows start at the bottom, as in the prepared file.
    PreparedTexture::Level level{width, height,
                                 std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
    const std::size_t rowBytes = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.get() + rowBytes * std::size_t(height - 1 - y), rowBytes,
                    level.rgba.data() + rowBytes * std::size_t(y));
    return PreparedTexture::Prepare(std::move(level), largestSide);
}

Bitmap White() {
    Bitmap white(1, 1);
    std::ranges::fill(white.bytes, 255);
    return white;
}

float Anisotropy(AnisotropicFiltering setting, Sampling sampling, float most) {
    if (setting == AnisotropicFiltering::ForcedOn)
        return most;
    return setting == AnisotropicFiltering::On && sampling == Sampling::Repeated ? std::min(MildAnisotropy, most) : 1;
}

} // namespace

TextureCache::TextureCache() : nothing(OutsideVertex, NoColour) {
    for (std::size_t i = 0; i < samplers.size(); ++i) {
        const GLint wrap = static_cast<Sampling>(i) == Sampling::Repeated ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(samplers[i], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(samplers[i], GL_TEXTURE_WRAP_T, wrap);
        glSamplerParameteri(samplers[i], GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
}

void TextureCache::BeginFrame(const Quality& quality, const DeviceLimits& limits) {
    ++frame;
    largestSide = std::min(limits.maxTextureSize, PreparedTexture::LargestSide);
    // The software driver let go of the large pictures deleted a frame ago as it drew that frame. The heap would keep
    // their pages, and smaller things would soon split them, so that the next large picture took fresh ones.
    if (releasedLarge) {
        GiveBackFreeHeap();
        releasedLarge = false;
    }
    std::erase_if(assets, [&](const auto& entry) {
        const bool isOld =
            frame - entry.second.lastUsed > (entry.second.isLarge ? FramesUntilLargeIsFreed : FramesUntilFreed);
        releasedLarge = releasedLarge || (isOld && entry.second.isLarge);
        return isOld;
    });
    std::erase_if(runTime, [](const auto& entry) { return entry.second.source.expired(); });

    for (const Sampling sampling : {Sampling::Clamped, Sampling::Repeated}) {
        const GLuint sampler = samplers[static_cast<std::size_t>(sampling)];
        const float anisotropy = Anisotropy(quality.anisotropicFiltering, sampling, limits.maxAnisotropy);
        glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, float(std::max(quality.textureMipmapLimit, 0)));
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            anisotropy > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
        // The software driver's anisotropic sampler hangs at some angles of view, so there the levels are only blended.
        if (limits.maxAnisotropy > 1 && !limits.isSoftware)
            glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    }
}

void TextureCache::DropAssets() {
    if (assets.empty())
        return;
    assets.clear();
    ReleaseDeleted();
}

void TextureCache::ReleaseDeleted() {
    // The software driver frees a deleted texture that has been drawn only at its next draw, and a scene's load, or
    // the bake of its first frame, would then be on top of the last scene's pictures.
    GLint framebuffer = 0;
    GLint program = 0;
    GLint vertices = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertices);
    GLint unit = 0;
    GLint texture = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glBindTexture(GL_TEXTURE_2D, 0);
    pixel.GetOutput().Bind();
    nothing.Use();
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFlush();
    glBindVertexArray(static_cast<GLuint>(vertices));
    glUseProgram(static_cast<GLuint>(program));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glActiveTexture(static_cast<GLenum>(unit));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void TextureCache::Bind(const Texture& texture, int unit, Sampling sampling, int finestLevel) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture.RunTimePixels())
        BindRunTime(texture);
    else
        BindAsset(texture, sampling, std::max(finestLevel, 0));
    glBindSampler(unit, samplers[static_cast<std::size_t>(sampling)]);
}

void TextureCache::BindAsset(const Texture& texture, Sampling sampling, int finestLevel) {
    const auto [entry, isNew] = assets.try_emplace(texture.Id());
    Asset& asset = entry->second;
    asset.lastUsed = frame;
    glBindTexture(GL_TEXTURE_2D, asset.texture);
    if (!isNew && finestLevel >= asset.firstLevel)
        return;
    if (!texture) {
        Upload(White(), true);
        return;
    }
    const auto use = [&](std::span<const PreparedTexture::LevelView> levels) {
        asset.isLarge = levels[0].width * levels[0].height > LargePixelCount;
        // The levels that no draw shows stay out of memory; the texture is filled again if a draw comes closer.
        asset.firstLevel = std::min(finestLevel, static_cast<int>(levels.size()) - 1);
        // A large sprite is shown only up close, where mipmaps would be a third more memory for nothing.
        UploadPrepared(levels, static_cast<std::size_t>(asset.firstLevel),
                       !asset.isLarge || sampling != Sampling::Clamped);
    };
    std::string refusal;
    try {
        const MappedFile file(texture.PreparedFile());
        use(PreparedTexture::Decode(file.Bytes(), largestSide));
        return;
    } catch (const std::exception& error) {
        refusal = error.what();
    }
    try {
        const std::vector<PreparedTexture::Level> levels = FromSource(texture, largestSide);
        std::vector<PreparedTexture::LevelView> views;
        for (const PreparedTexture::Level& level : levels)
            views.push_back({level.width, level.height, level.rgba.data()});
        use(views);
        Log::Warning("{}{}: the prepared picture is refused, as {}; it is made from its PNG", texture.Path(),
                     PreparedTexture::Extension, refusal);
    } catch (const std::exception& error) {
        Log::Error("{}{}: the picture is missing or broken: {}, and {}", texture.Path(), PreparedTexture::Extension,
                   refusal, error.what());
        Upload(White(), true);
    }
}

void TextureCache::BindRunTime(const Texture& texture) {
    RunTime& entry = EntryOf(texture);
    if (entry.target) {
        glBindTexture(GL_TEXTURE_2D, entry.target->Color());
        return;
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    const Texture::Canvas& canvas = *texture.RunTimePixels();
    if (!entry.uploaded || entry.version != canvas.version)
        Upload(canvas.bitmap, canvas.bitmap.format == PixelFormat::Rgba);
    entry.uploaded = true;
    entry.version = canvas.version;
}

RenderTarget& TextureCache::TargetOf(const Texture& texture, int samples) {
    return RenderTarget::Ensure(EntryOf(texture).target, {texture.Width(), texture.Height(), samples});
}

TextureCache::RunTime& TextureCache::EntryOf(const Texture& texture) {
    RunTime& entry = runTime[texture.RunTimePixels().get()];
    entry.source = texture.RunTimePixels();
    return entry;
}

} // namespace gloomers
