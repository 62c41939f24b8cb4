#pragma once

#include "engine/storage/Hash.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Results of slow work that repeats exactly (the light and navigation bakes), kept in the "cache" folder of the
/// current World's data folder, under a hash of everything that they were made from.
///
/// The files go through the World's Disk, like the save files: only a regular file is read, it is opened without
/// blocking, no link is followed, and one larger than MostBytes is refused unread. Anything but a real folder in the
/// cache folder's own place, a link included, is kept aside as "cache.bad-N", and a folder is made. A file is used only
/// when its header, its length and the hash of its contents all agree, so a torn, truncated or foreign file reads as no
/// file, and the work is done again and stored anew. The hash is no proof, though: anyone who can write the folder can
/// make it right, so each kind's reader checks what it is given as it would any outside input. A cache that cannot be
/// read or written costs only that time on the next run. Nothing here throws.
namespace gloomers::CacheFiles {

/// The largest file that is read. The largest real one, CandyCanyon's light, takes 7 MB (a map's navigation some 100
/// KB); a file several times that is no bake of ours, and reading it whole could stall the load or exhaust the memory.
inline constexpr std::uintmax_t MostBytes = std::uintmax_t{32} << 20U;

/// The folder that holds the cache; empty where there is no World or it has no data folder.
std::filesystem::path Folder();
/// Where a result of `kind` ("light") for `key` is kept. The file's name also depends on the program itself, so that
/// a new build never reads what an older one stored.
std::filesystem::path FileOf(std::string_view kind, std::uint64_t key);
/// The bytes stored for `key`, when a sound file holds them.
std::optional<std::string> Read(std::string_view kind, std::uint64_t key);
/// Stores `bytes` for `key` in one step (made new beside the file, flushed, renamed into place), replacing whatever
/// file stood in its place, and drops the oldest files of that kind beyond a few and the leftovers of writes that
/// stopped. A time in the future counts as now, and no file that this World wrote or read is dropped. Bytes beyond
/// MostBytes, which a read would refuse, are not stored.
void Write(std::string_view kind, std::uint64_t key, std::string_view bytes);
class Writer;
/// The same for what `write` writes, gathered in memory behind the header.
void Write(std::string_view kind, std::uint64_t key, const std::function<void(Writer&)>& write);

/// Whose bytes are all there is to it. GLM's vectors count, though their constructors make them not trivially copyable.
template <class T>
constexpr bool IsPlain = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

/// Plain values and arrays of them, appended as their bytes: what a key is hashed from and what a file holds. Give a
/// key no value with padding inside, whose bytes are left to chance: write its fields one by one.
class Writer {
public:
    /// Keeps what is written in `bytes`.
    Writer() = default;
    /// Keeps nothing, and hashes what is written, where given.
    explicit Writer(Hasher* hasher) : keeps(false), hasher(hasher) {}
    /// Keeps nothing and only counts, so that a large result can be hashed as it is written.
    static Writer Counting() { return Writer(nullptr); }

    template <class T>
    void Value(const T& value) {
        static_assert(IsPlain<T>);
        Append(&value, sizeof(T));
    }
    /// A contiguous range, such as a vector, of plain values.
    template <class Range>
    void Array(const Range& values) {
        const std::span items(values);
        static_assert(IsPlain<typename decltype(items)::value_type>);
        Value(static_cast<std::uint64_t>(items.size()));
        if (!items.empty())
            Append(items.data(), items.size_bytes());
    }
    void Text(std::string_view text) { Array(text); }
    /// Bytes as they are, with no size in front.
    void Raw(std::string_view piece);

    /// How many bytes have been written.
    std::size_t Size() const { return counted; }

    std::string bytes;

private:
    void Append(const void* data, std::size_t size) { Raw({static_cast<const char*>(data), size}); }

    bool keeps = true;
    Hasher* hasher = nullptr;
    std::size_t counted = 0;
};

/// The hash of what `write` writes, kept nowhere. `write` is called twice, and must write the same each time.
std::uint64_t HashOf(const std::function<void(Writer&)>& write);

/// Reads what a Writer wrote, in the same order. Reading past the end throws std::out_of_range.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    template <class T>
    T Value() {
        static_assert(IsPlain<T>);
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }
    template <class T>
    std::vector<T> Array() {
        static_assert(IsPlain<T>);
        const auto count = Value<std::uint64_t>();
        if (count > rest.size() / sizeof(T))
            throw std::out_of_range("The cached array runs past the end");
        std::vector<T> values(count);
        if (count > 0)
            std::memcpy(values.data(), Take(count * sizeof(T)).data(), count * sizeof(T));
        return values;
    }
    std::string Text() {
        const std::vector<char> letters = Array<char>();
        return {letters.begin(), letters.end()};
    }
    /// A bool, read so that a stray byte cannot make one that is neither.
    bool Flag() { return Value<std::uint8_t>() != 0; }
    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view Take(std::size_t count) {
        if (count > rest.size())
            throw std::out_of_range("The cached value runs past the end");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
};

} // namespace gloomers::CacheFiles
