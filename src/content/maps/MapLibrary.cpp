/*
 * Keeps named paints and prefabs and resolves the names that a map's pieces use. Paints are parsed
 * as soon as Add meets them, so a faulty one fails even if nothing uses it, while prefabs are
 * stored as raw nodes. Failed lookups are reported on the node that held the name.
 */
#include "content/maps/MapLibrary.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

Paint ReadPaint(const JsonNode& node) {
    node.AllowOnly({"texture", "tile", "color", "glow"});
    Paint paint;
    // A tile size is required with a texture and isn't read without one.
    if (const auto texture = node.Find("texture")) {
        paint.material.mainTexture = ReadTexture(*texture, "textures");
        paint.material.tile = ReadSize<float>(node["tile"]);
    }
    node.Read("color", paint.material.color);
    node.Read("glow", paint.glow);
    return paint;
}

} // namespace

SharedMesh Paint::ApplyTo(Mesh mesh) const {
    // White leaves the colouring to the material; the glow goes into the mesh itself.
    mesh.Paint(Colors::White, 0, glow);
    return Share(std::move(mesh));
}

void MapLibrary::Add(const JsonNode& file) {
    if (const auto list = file.Find("paints"))
        for (const auto& [name, node] : list->Members())
            paints.insert_or_assign(name, ReadPaint(node));
    if (const auto list = file.Find("prefabs"))
        for (const auto& [name, node] : list->Members())
            prefabs.insert_or_assign(name, node);
}

Paint MapLibrary::FindPaint(const JsonNode& name) const {
    const auto text = name.As<std::string>();
    const std::size_t hash = text.find('#');
    Paint paint;
    // "bricks" has no hash, so substr takes the whole text; "#e85a40" has it at 0 and skips the
    // lookup, starting from a plain paint; "bricks#e85a40" does both steps.
    if (hash != 0) {
        const auto known = paints.find(text.substr(0, hash));
        if (known == paints.end())
            name.Fail(fmt::format("there is no paint \"{}\"", text.substr(0, hash)));
        // A copy, so the colour set below doesn't alter the library's paint.
        paint = known->second;
    }
    if (hash != std::string::npos) {
        const auto color = Color::Parse(text.substr(hash));
        if (!color)
            name.Fail("expected a colour such as #e85a40");
        paint.material.color = *color;
    }
    return paint;
}

JsonNode MapLibrary::FindPrefab(const JsonNode& name) const {
    const auto known = prefabs.find(name.As<std::string>());
    if (known == prefabs.end())
        name.Fail(fmt::format("there is no prefab \"{}\"", name.As<std::string>()));
    return known->second;
}

Texture ReadTexture(const JsonNode& name, std::string_view folder) {
    Texture texture(fmt::format("sprites/{}/{}", folder, name.As<std::string>()));
    if (!texture.Exists())
        name.Fail(fmt::format("there is no picture \"{}\"", texture.Path()));
    return texture;
}

} // namespace gloomers
