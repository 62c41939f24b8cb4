#include "engine/storage/CacheFiles.h"

#include "engine/scene/World.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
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

void Writer::Raw(std::string_view piece) {
    counted += piece.size();
    if (keeps)
        bytes.append(piece);
    if (hasher)
        hasher->Add(piece);
    if (stream)
        stream->write(piece.data(), static_cast<std::streamsize>(piece.size()));
}

std::uint64_t HashOf(const std::function<void(Writer&)>& write) {
    Writer counter = Writer::Counting();
    write(counter);
    Hasher hasher(counter.Size());
    Writer hashing(&hasher, nullptr);
    write(hashing);
    return hasher.Finish();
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
    Write(kind, key, [&](Writer& out) { out.Raw(bytes); });
}

void Write(std::string_view kind, std::uint64_t key, const std::function<void(Writer&)>& write) {
    const fs::path file = FileOf(kind, key);
    if (file.empty())
        return;
    Writer counter = Writer::Counting();
    write(counter);
    Header header{.key = WithProgram(key), .size = counter.Size()};
    // Another process may be writing the same result: each writes its own file, and the last rename wins whole.
    const fs::path temporary = file.string() + fmt::format(".{}.new", ::getpid());
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        Hasher hasher(header.size);
        stream.write(reinterpret_cast<const char*>(&header), sizeof(Header));
        Writer out(&hasher, &stream);
        write(out);
        header.check = hasher.Finish();
        stream.seekp(0);
        stream.write(reinterpret_cast<const char*>(&header), sizeof(Header));
        if (out.Size() != header.size || !stream.flush()) {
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
