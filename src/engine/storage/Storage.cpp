#include "engine/storage/Storage.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Disk.h"

#include <algorithm>
#include <system_error>

namespace gloomers::Storage {
namespace {

namespace fs = std::filesystem;

Disk& TheDisk() {
    return World::Current().Slot<Disk>();
}

/// What Storage keeps for the current World.
struct State {
    Event<std::string_view> failed;
    int openChanges = 0;
};

State& TheState() {
    return World::Current().Slot<State>();
}

std::optional<fs::path> Resolve(std::string_view name) {
    const fs::path relative = fs::path(name).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return Folder() / relative;
}

/// Runs `operation` on the named file, and logs why if that fails.
template <class Operation>
bool Attempt(std::string_view verb, std::string_view name, Operation operation) {
    const auto file = Resolve(name);
    if (!file) {
        Log::Error("Cannot {} \"{}\": it lies outside the data folder", verb, name);
        return false;
    }
    try {
        operation(*file);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Cannot {} {}: {}", verb, file->string(), error.code().message());
        TheState().failed.Raise(name);
        return false;
    }
}

std::string UnusedAsideName(std::string_view name) {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.bad-{}", name, number);
        if (!Exists(candidate))
            return candidate;
    }
}

} // namespace

const fs::path& Folder() {
    return World::Current().Settings().dataFolder;
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    const auto file = Resolve(name);
    return file && fs::exists(*file, ignored);
}

std::optional<std::string> Read(std::string_view name) {
    if (!Exists(name))
        return std::nullopt;
    std::optional<std::string> bytes;
    if (!Attempt("read", name, [&](const fs::path& file) { bytes = TheDisk().Read(file); })) {
        const auto aside = Resolve(UnusedAsideName(name));
        Attempt("move aside", name, [&](const fs::path& file) { TheDisk().Rename(file, aside.value_or(file)); });
    }
    return bytes;
}

bool Write(std::string_view name, std::string_view bytes) {
    return Attempt("write", name, [bytes](const fs::path& file) {
        const fs::path temporary = fs::path(file) += ".tmp";
        try {
            fs::create_directories(file.parent_path());
            TheDisk().Write(temporary, bytes);
            TheDisk().Flush(temporary);
            TheDisk().Rename(temporary, file);
        } catch (const std::system_error&) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw;
        }
    });
}

bool Append(std::string_view name, std::string_view bytes) {
    return Attempt("append to", name, [bytes](const fs::path& file) { TheDisk().Append(file, bytes); });
}

bool Delete(std::string_view name) {
    return !Exists(name) || Attempt("delete", name, [](const fs::path& file) { TheDisk().Remove(file); });
}

std::optional<std::string> KeepAside(std::string_view name, std::string_view bytes) {
    const std::string aside = UnusedAsideName(name);
    return Write(aside, bytes) ? std::optional(aside) : std::nullopt;
}

std::vector<std::string> List() {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Folder(), ignored))
        if (entry.is_regular_file(ignored))
            names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

Change::Change() {
    ++TheState().openChanges;
}

Change::~Change() {
    Commit();
}

bool Change::Commit() {
    if (open) {
        open = false;
        --TheState().openChanges;
    }
    return true;
}

Event<std::string_view>& Failed() {
    return TheState().failed;
}

} // namespace gloomers::Storage
