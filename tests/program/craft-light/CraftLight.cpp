// Rewrites a light bake of the cache as someone who can write the data folder could: one part of it changed, and the
// file's check made right again, so that only the game's own reading of the bake stands between it and the screen.
// For the program tests alone.
#include "engine/storage/Hash.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

/// A cache file's header: its mark and key, then the payload's size and hash, each of 64 bits.
constexpr std::size_t HeaderSize = 32;
/// A node and a leaf of the tree of shadow casters as the bake stores them: boxes, or triangles, four to a node.
constexpr std::size_t NodeSize = 128;
constexpr std::size_t LeafSize = 144;

template <class T>
T Get(const std::string& bytes, std::size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

template <class T>
void Put(std::string& bytes, std::size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

/// Where the parts of a bake begin.
struct Layout {
    std::size_t vertexLight = 0;
    std::size_t lightmap = 0;
    int width = 0;
    int height = 0;
};

bool Find(const std::string& payload, Layout& layout) {
    std::size_t at = 0;
    const auto skipArray = [&](std::size_t itemSize) {
        if (at + 8 > payload.size())
            return false;
        const auto count = Get<std::uint64_t>(payload, at);
        if (count > (payload.size() - at - 8) / itemSize)
            return false;
        at += 8 + count * itemSize;
        return true;
    };
    if (!skipArray(NodeSize) || !skipArray(LeafSize))
        return false;
    layout.vertexLight = at;
    if (!skipArray(16) || at + 20 > payload.size())
        return false;
    layout.lightmap = at;
    layout.width = Get<int>(payload, at);
    layout.height = Get<int>(payload, at + 4);
    return at + 20 + std::size_t(layout.width) * std::size_t(layout.height) * 4 == payload.size();
}

} // namespace

int main(int argc, char** argv) {
    const std::map<std::string, std::function<void(std::string&, const Layout&)>> crafts = {
        {"as-it-is", [](std::string&, const Layout&) {}},
        {"nan-light", [](std::string& bytes, const Layout& at) { Put(bytes, at.vertexLight + 8, std::nanf("")); }},
        {"huge-light", [](std::string& bytes, const Layout& at) { Put(bytes, at.vertexLight + 12, 3e38f); }},
        // The root's first box, which would let every ray into the tree.
        {"far-box", [](std::string& bytes, const Layout&) { Put(bytes, 8, -1e30f); }},
        // The root's second child made its first, behind the root's two boxes: a walk would go down it twice.
        {"child-twice",
         [](std::string& bytes, const Layout&) {
             constexpr std::size_t Children = 8 + 2 * 3 * 16;
             Put(bytes, Children + 4, Get<int>(bytes, Children));
         }},
        {"taller-lightmap",
         [](std::string& bytes, const Layout& at) {
             Put(bytes, at.lightmap + 4, at.height + 1);
             Put(bytes, at.lightmap + 12, std::uint64_t(at.width) * std::uint64_t(at.height + 1) * 4);
             bytes.append(std::size_t(at.width) * 4, '\x40');
         }},
        {"batches", [](std::string& bytes, const Layout&) { bytes.append(std::size_t{20'000} * 40, '\x01'); }},
    };
    const auto craft = argc == 3 ? crafts.find(argv[2]) : crafts.end();
    if (craft == crafts.end()) {
        std::fprintf(stderr, "usage: %s LIGHT-FILE CRAFT, where CRAFT is one of:", argv[0]);
        for (const auto& [name, change] : crafts)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::stringstream read;
    read << std::ifstream(argv[1], std::ios::binary).rdbuf();
    const std::string file = read.str();
    std::string payload = file.size() > HeaderSize ? file.substr(HeaderSize) : std::string();
    Layout layout;
    if (!Find(payload, layout)) {
        std::fprintf(stderr, "%s: not a light bake as this tool knows them\n", argv[1]);
        return 1;
    }
    craft->second(payload, layout);
    std::string sealed = file.substr(0, HeaderSize / 2);
    const std::uint64_t size = payload.size();
    const std::uint64_t check = gloomers::Hash(payload);
    sealed.append(reinterpret_cast<const char*>(&size), sizeof(size));
    sealed.append(reinterpret_cast<const char*>(&check), sizeof(check));
    sealed += payload;
    std::ofstream(argv[1], std::ios::binary | std::ios::trunc) << sealed;
    return 0;
}
