#pragma once

#include "engine/storage/Disk.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

namespace gloomers {

/// The real disk, but for one operation that fails halfway, or at which the process stops for good.
///
/// Beside the real disk it keeps what the medium would hold after a loss of power: a file's bytes as of its last
/// Flush, and a folder's entries (what a write created, a rename moved, a remove took away) as of that folder's last
/// Flush. After a stop, the power fails as the disk goes (with its World): the files it touched become that image.
class FaultyDisk : public Disk {
public:
    enum class Fault {
        Failure, ///< That operation fails, and later ones work.
        Stop     ///< Nothing reaches the disk from that operation on, and the power fails when the disk goes.
    };
    /// What a loss of power keeps of the changes that were not flushed.
    enum class Survivors {
        Flushed,    ///< None of them.
        AndRemovals ///< Only the removals: a folder's entries need not last in the order they were made.
    };

    /// `faultAt` counts the changing operations from 0; `error` is what the faulty one fails with.
    FaultyDisk(int faultAt, Fault fault, std::errc error = std::errc::no_space_on_device)
        : faultAt(faultAt), fault(fault), error(error) {}
    ~FaultyDisk() override {
        if (fault == Fault::Stop && count > faultAt && !cut)
            PowerLoss(survivors);
    }

    int Operations() const { return count; }

    /// Runs before each changing operation.
    std::function<void()> onOperation;
    /// Runs before each read, which fails if it throws.
    std::function<void(const Path&)> onRead;
    /// What the power failure after a stop keeps.
    Survivors survivors = Survivors::Flushed;

    std::string Read(const Path& file, std::uintmax_t mostBytes) override {
        if (onRead)
            onRead(file);
        return Disk::Read(file, mostBytes);
    }
    void Write(const Path& file, std::string_view bytes) override {
        Know(file);
        if (count == faultAt) {
            Disk::Write(file, bytes.substr(0, bytes.size() / 2));
            Wrote(file, bytes.substr(0, bytes.size() / 2), false);
        }
        Pass();
        Disk::Write(file, bytes);
        Wrote(file, bytes, false);
    }
    void Append(const Path& file, std::string_view bytes) override {
        Know(file);
        Pass();
        Disk::Append(file, bytes);
        Wrote(file, bytes, true);
    }
    void Flush(const Path& file) override {
        Know(file);
        Pass();
        Disk::Flush(file);
        const Path path = Normal(file);
        if (std::filesystem::is_directory(path)) {
            for (const Path& known : modelled)
                if (known.parent_path() == path) {
                    removed.erase(known);
                    if (const auto found = live.find(known); found != live.end())
                        durable[known] = found->second;
                    else
                        durable.erase(known);
                }
        } else if (const auto found = live.find(path); found != live.end()) {
            files[found->second].durable = files[found->second].bytes;
        }
    }
    void Rename(const Path& from, const Path& to) override {
        Know(from);
        Know(to);
        Pass();
        Disk::Rename(from, to);
        if (const auto found = live.find(Normal(from)); found != live.end()) {
            live[Normal(to)] = found->second;
            live.erase(Normal(from));
            modelled.insert(Normal(to));
        }
    }
    void Remove(const Path& file) override {
        Know(file);
        Pass();
        Disk::Remove(file);
        live.erase(Normal(file));
        removed.insert(Normal(file));
    }

    /// Leaves the files that this disk touched as the medium holds them for good: what was not flushed is lost, but
    /// for what `survivors` keeps. A file whose entry lasted but whose bytes were never flushed is empty.
    void PowerLoss(Survivors kept = Survivors::Flushed) {
        cut = true;
        for (const Path& path : modelled) {
            std::error_code ignored;
            const auto found = durable.find(path);
            if (found == durable.end() || (kept == Survivors::AndRemovals && removed.contains(path))) {
                std::filesystem::remove(path, ignored);
                continue;
            }
            std::filesystem::remove(path, ignored);
            std::ofstream(path, std::ios::binary) << files[found->second].durable.value_or("");
        }
    }

private:
    struct File {
        std::string bytes;
        std::optional<std::string> durable; ///< Nothing until its first Flush.
    };

    static Path Normal(const Path& file) { return std::filesystem::absolute(file).lexically_normal(); }

    /// A regular file that was there before this disk first touched its name is there for good.
    void Know(const Path& file) {
        const Path path = Normal(file);
        if (!known.insert(path).second)
            return;
        std::error_code ignored;
        if (std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::regular)
            return;
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        files.push_back({bytes.str(), bytes.str()});
        live[path] = durable[path] = files.size() - 1;
        modelled.insert(path);
    }

    void Wrote(const Path& file, std::string_view bytes, bool appended) {
        const Path path = Normal(file);
        auto found = live.find(path);
        if (found == live.end()) {
            files.push_back({});
            found = live.emplace(path, files.size() - 1).first;
            modelled.insert(path);
        }
        std::string& content = files[found->second].bytes;
        content = appended ? content + std::string(bytes) : std::string(bytes);
    }

    void Pass() {
        if (onOperation)
            onOperation();
        const int number = count++;
        if (number == faultAt || (fault == Fault::Stop && number > faultAt))
            throw std::system_error(std::make_error_code(error));
    }

    int faultAt;
    Fault fault;
    std::errc error;
    int count = 0;
    bool cut = false;

    std::vector<File> files;
    std::map<Path, std::size_t> live;    ///< The folders' entries now.
    std::map<Path, std::size_t> durable; ///< The folders' entries as of their last Flush.
    std::set<Path> removed;              ///< Removed since their folder's last Flush.
    std::set<Path> known;                ///< Every name this disk has touched.
    std::set<Path> modelled;             ///< Those that held one of its files at some time.
};

} // namespace gloomers
