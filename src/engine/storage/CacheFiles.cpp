#include "engine/storage/CacheFiles.h"

#include "engine/scene/World.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <fstream>

namespace gloomers::CacheFiles {
namespace {

namespace fs = std::filesystem;

/// Files of one kind beyond this many lose the oldest: every map at two quality levels. A map's light takes a few MB.
constexpr std::size_t FilesOfAKind = 20;
constexpr std::uint64_t Magic = 0x31656863'6d6f6f6c; // "loomche1"

struct Header {
    std::uint64_t magic = Magic;
    std::uint64_t key = 0;
    std::uint64_t size = 0;
    std::uint64_t check = 0;
};

constexpr std::uint64_t Prime1 = 0x9e3779b185ebca87ull;
constexpr std::uint64_t Prime2 = 0xc2b2ae3d27d4eb4full;
constexpr std::uint64_t Prime3 = 0x165667b19e3779f9ull;

std::uint64_t Mix(std::uint64_t word) {
    word *= Prime2;
    word = std::rotl(word, 31);
    return word * Prime1;
}

void Prune(std::string_view kind) {
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    std::error_code error;
    const std::string prefix = std::string(kind) + "-";
    for (const auto& entry : fs::directory_iterator(Folder(), error))
        if (entry.path().filename().string().starts_with(prefix) && entry.path().extension() == ".bin")
            files.emplace_back(entry.last_write_time(error), entry.path());
    if (files.size() <= FilesOfAKind)
        return;
    std::ranges::sort(files);
    for (std::size_t i = 0; i + FilesOfAKind < files.size(); ++i)
        fs::remove(files[i].second, error);
}

/// The key joined with the size and time of the program file, which change whenever it is built anew.
std::uint64_t WithProgram(std::uint64_t key) {
    static const std::uint64_t stamp = [] {
        std::error_code error;
        const fs::path program = fs::canonical("/proc/self/exe", error);
        Writer identity;
        identity.Value(static_cast<std::uint64_t>(fs::file_size(program, error)));
        identity.Value(static_cast<std::int64_t>(fs::last_write_time(program, error).time_since_epoch().count()));
        return Hash(identity.bytes);
    }();
    Writer joined;
    joined.Value(key);
    joined.Value(stamp);
    return Hash(joined.bytes);
}

} // namespace

std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = Prime3 ^ (bytes.size() * Prime1);
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = std::rotl(hash ^ Mix(word), 27) * Prime1 + Prime3;
    }
    std::uint64_t tail = 0;
    if (at < bytes.size())
        std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    hash ^= Mix(tail);
    hash ^= hash >> 33;
    hash *= Prime2;
    hash ^= hash >> 29;
    hash *= Prime3;
    return hash ^ (hash >> 32);
}

fs::path Folder() {
    if (!World::Exists() || World::Current().Settings().dataFolder.empty())
        return {};
    return World::Current().Settings().dataFolder / "cache";
}

fs::path FileOf(std::string_view kind, std::uint64_t key) {
    const fs::path folder = Folder();
    return folder.empty() ? fs::path() : folder / fmt::format("{}-{:016x}.bin", kind, WithProgram(key));
}

std::optional<std::string> Read(std::string_view kind, std::uint64_t key) {
    const fs::path file = FileOf(kind, key);
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (file.empty() || !stream || stream.tellg() < std::streamoff(sizeof(Header)))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
    if (!stream.seekg(0) || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;

    Header header;
    std::memcpy(&header, bytes.data(), sizeof(Header));
    const std::string_view payload = std::string_view(bytes).substr(sizeof(Header));
    if (header.magic != Magic || header.key != WithProgram(key) || header.size != payload.size() ||
        header.check != Hash(payload))
        return std::nullopt;
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored); // Recently used: the last to be pruned.
    bytes.erase(0, sizeof(Header));
    return bytes;
}

void Write(std::string_view kind, std::uint64_t key, std::string_view bytes) {
    const fs::path file = FileOf(kind, key);
    if (file.empty())
        return;
    const Header header{.key = WithProgram(key), .size = bytes.size(), .check = Hash(bytes)};
    // Another process may be writing the same result: each writes its own file, and the last rename wins whole.
    const fs::path temporary = file.string() + fmt::format(".{}.new", ::getpid());
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(&header), sizeof(Header));
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!stream.flush()) {
            stream.close();
            fs::remove(temporary, error);
            return;
        }
    }
    fs::rename(temporary, file, error);
    if (error)
        fs::remove(temporary, error);
    else
        Prune(kind);
}

} // namespace gloomers::CacheFiles
